#include "field/FlyBallAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void FlyBallAnimation::Fly() {
    flying = true;
    Play("fly");
}

void FlyBallAnimation::Stop() {
    flying = false;
    Play("stay");
}

void FlyBallAnimation::Start() {
    StartRoutine(Idle());
}

engine::Armature* FlyBallAnimation::armature() {
    if (!armature_) armature_ = GetComponent<engine::Armature>();
    return armature_.Get();
}

void FlyBallAnimation::Play(std::string_view animation) {
    if (engine::Armature* bat = armature()) {
        bat->Play(animation);
    } else {
        engine::LogWarning(ToString() + ": no armature to play \"" + std::string(animation) + "\" on");
    }
}

// Runs for the bat's life. While it flies it only checks back every 2 s; while it rests it plays one
// idle animation, settles back to "stay" (unless it took off meanwhile) and rests 4 s.
engine::Routine FlyBallAnimation::Idle() {
    co_await engine::WaitSeconds(engine::Random::Float(kFirstIdleMin, kFirstIdleMax));
    for (;;) {
        if (flying) {
            co_await engine::WaitSeconds(kFlyingPoll);
        } else {
            const std::string_view idle = animations[engine::Random::Index(animations.size())];
            Play(idle);
            co_await engine::WaitSeconds(idle == "blink" ? kBlinkTime : kLookTime);
        }
        if (!flying) Play("stay");
        co_await engine::WaitSeconds(kRestTime);
    }
}
