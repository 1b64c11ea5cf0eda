#include "play/AnimalAnimation.h"

#include "engine/anim/Armature.h"

void AnimalAnimation::OnEnable() {
    StartRoutine(JumpThenStay());
}

void AnimalAnimation::PlayBoth(const char* name) {
    for (const auto& creature : {xiaoji, haiou}) {
        if (creature) creature->animation().Play(name);
    }
}

engine::Routine AnimalAnimation::JumpThenStay() {
    co_await engine::WaitSeconds(kFirstWait);
    PlayBoth("jump");
    co_await engine::WaitSeconds(kJumpSeconds);
    PlayBoth("stay");
}
