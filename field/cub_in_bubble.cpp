/*
 * Runs one endless routine that draws a new random wait before each idle trigger and skips the
 * trigger while no animator is set.
 */
#include "field/cub_in_bubble.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

void cub_in_bubble::Start() {
    StartRoutine(WaitingAnim());
}

engine::Routine cub_in_bubble::WaitingAnim() {
    while (true) {
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Int(kMinWait, kMaxWait)));
        if (engine::Animator* animator = anim.Get()) animator->SetTrigger("idle");
    }
}
