#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "field/BallColor.h"
#include "field/PowerUpKind.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine
class Ball;

// A lamp of one bubble colour on the play screen: it fills as bubbles of its colour burst, and once
// full a tap hands its power-up to the bubble waiting in the launcher.
class Lamp : public engine::Behaviour {
public:
    // Bubbles of the lamp's colour that fill it.
    static constexpr int32_t kFillCount = 15;
    // How long the lamp's flash shows after a tap.
    static constexpr float kFlashSeconds = 0.6f;

    // Set in the scene.
    engine::Ref<engine::Image> fillRect;
    BallColor colorLamp{};
    engine::Ref<engine::GameObject> light;
    PowerUpKind powerup = PowerUpKind::NONE;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> lightningEffect;
    // Taken at the tap.
    engine::Ref<Ball> ball;
    BallColor clickedLampColor{};

    bool Full() const { return charge_ >= kFillCount; }
    void OnClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBallDestroyed(BallColor color);
    void ApplyPower();
    engine::Routine Flash();
    void ShowCharge();

    int32_t charge_ = 0;
};
