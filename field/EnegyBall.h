#pragma once

#include <any>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The play screen's energy meter: a button with a vertical fill bar. Dropped field bubbles and thrown-away
// launcher bubbles fill it; a full meter grants one move and turns the launcher bubble into an energy bomb.
// It works from level 3 on.
class EnegyBall : public engine::Behaviour {
public:
    static inline engine::Ref<EnegyBall> instance;

    // The fill that counts as full, and the gains: a thrown-away bubble, a dropped bubble on level 3 and
    // on every later level.
    static constexpr float kFull = 0.999f;
    static constexpr float kRecycleGain = 0.2f;
    static constexpr float kFirstLevelGain = 0.04f;
    static constexpr float kLaterGain = 0.01f;
    static constexpr int32_t kFirstLevel = 3;
    // The thrown-away bubble's effect flies to the button at this many units per second.
    static constexpr float kRecycleSpeed = 160.0f;
    static constexpr float kBombFlightSeconds = 0.3f;
    static constexpr float kStatusPollSeconds = 0.02f;

    engine::Ref<engine::Button> btnEnegyBomb;
    engine::Ref<engine::RectTransform> enegyBombProgress;
    glm::vec2 enegyProgressRect{0.0f};
    engine::Ref<engine::Transform> launchingBall;
    // Templates of the bomb's flying effect and of a thrown-away bubble's effect; the boost background.
    std::string effectObj;
    std::string recycleEffect;
    std::string explosionEffect;
    engine::Ref<engine::GameObject> boostBgEffect;

    float progress = 0.0f;
    bool isLaunching = false;
    bool isTweening = false;
    bool ballCreated = false;
    int32_t level = 0;

    // Adds energy for a dropped field bubble (launchedBall false) or a thrown-away launcher bubble.
    // `object`, when given, is where the effect flies from.
    void OnDestroyBalls(engine::GameObject* object, bool launchedBall);
    // The button: throws the launcher's bubble away for energy, unless refused.
    void OnClickBall();
    void DestroyBall() { progress += 0.01f; }
    void CheckEnegyProgress();
    void LaunchEnegyBall();
    // The energy bomb has been shot: the meter shows again.
    void Shoot();
    bool Full() const { return progress >= kFull; }
    // Whether the meter's effect flight or a full meter holds the launcher (shots, refills, swaps).
    static bool Busy();
    // Whether the meter's effect flight is running, or a bomb is being made ready.
    static bool Animating();
    static bool Launching();
    // The explosion effect where an energy bomb goes off.
    void ShowExplosion(const glm::vec3& at) const;
    // Whether the launcher cell's bubble carries the energy bomb.
    bool EnegyBallReady() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // No energy below level 3, while a bomb is on its way, during the win or when full.
    bool Refuses() const;
    void SetBar(float fill);
    // The bar shows the fill, or the bomb starts when the meter is full.
    void ShowProgress();
    void FlyRecycleEffect(engine::GameObject& from);
    engine::Routine BombRoutine();
    void ArmBomb(engine::GameObject* effect);
    engine::GameObject* LauncherCell() const;

    void onLaunchBoost(int32_t id, const std::any& value);
    void onShoot(int32_t id, const std::any& value);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
