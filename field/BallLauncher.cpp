// The bubble around the launcher: the launch lock, recycling by the energy meter and the leftover
// launcher bubbles fired away after a win.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/Ball.h"
#include "field/LevelData.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

// StopControl is static, so the lock can be released without asking for a controller instance.
engine::Routine Ball::AllowLaunchBall() {
    co_await engine::WaitSeconds(2.0f);
    mainscript::StopControl = false;
}

// Takes one from the limit and removes the object directly, without going through destroy().
void Ball::RecycleBall() {
    LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    if (mainscript* controller = mainscript::Instance()) controller->destroyingBalls.clear();
    engine::Object::Destroy(gameObject());
}

void Ball::PushBallAFterWin() {
    SoundBase::Play(&SoundBase::bubble_cannon);
    // With its collider off, the bubble no longer meets others on its way out.
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    setTarget = true;
    startTime = engine::Time::time();
    target = glm::vec3(static_cast<float>(engine::Random::Int(-3, 2)), 2.0f, 0.0f);
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    // The push is the vector from dropTarget to the random target, so a farther target also means
    // a stronger force.
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(glm::vec2(target - dropTarget));
    // The new tag takes the bubble out of the "Ball" search that FindBallsByColor makes.
    gameObject()->SetTag("Destroy");
    StartRoutine(DestroyAfter(0.3f));
}

engine::Routine Ball::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    destroy();
}
