#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class MapLevel;

// What happens each time the player arrives on the map, before the map takes taps: the level just
// left costs a life unless it was won; the rating prompt and the daily bonus may come first; after a
// win the character walks on to the next level, the new level lights up and its pre-play window
// opens by itself, or, after the last level, the congratulations show.
class MapScene : public engine::Behaviour {
public:
    static inline engine::Ref<MapScene> instance;
    static constexpr float kLifeCheckDelay = 0.07f;
    // From the character's arrival to the new level's window.
    static constexpr float kNewLevelDelay = 0.6f;
    static constexpr float kRingScale = 1.5f;
    // Where the ring and the unlock effect stand against a level's lock.
    static constexpr glm::vec3 kRingOffset{0.f, -0.05f, 0.f};
    static constexpr glm::vec3 kUnlockOffset{0.f, 0.05f, 0.f};
    // The player's own id for the analytics service, made on the first run.
    static constexpr const char* kProfileIdKey = "ProfileId";

    engine::Ref<engine::GameObject> mapMask;
    // True while the character walks to the next level; the map refuses every tap meanwhile.
    bool movingDragon = false;
    // The unlock effect and the ring at the current level.
    const engine::Template* effect1 = nullptr;
    const engine::Template* effect2 = nullptr;
    engine::Ref<engine::GameObject> circleEffect;
    // True while the arrival steps handle a won level.
    bool win = false;

    // The step after the rating prompt.
    void CheckLevelReward();
    // The step after the daily bonus.
    void CheckNewStars();

    // A random id made on the first run and kept in the store; never a device's id.
    static std::string ProfileId();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckRate();
    void CheckDailyBonus();
    void CheckUnlockNewLevel();
    void FinishWithoutWalk();
    void ShowCongratulations();
    void RingAtOpenLevel();
    void CreateCircleEffect(glm::vec3 position);
    void ShowNewLevelWindow();
    engine::Routine showEffect();
    engine::Routine CheckLifeSpend();
    void HideMask();
    static MapLevel* MapLevelNumbered(int number);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
