/*
 * Runs an endless coroutine on the armature, where one round with these constants takes 3 * 3.5 +
 * 5.38 = 15.88 s.
 */
#include "play/ChickAnimation.h"

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"

void ChickAnimation::Start() {
    dragonAnim = GetComponent<engine::Armature>();
    StartRoutine(Idle());
}

void ChickAnimation::Play(const std::string& name) {
    // Without an armature nothing plays, but the routine keeps its timing.
    if (engine::Armature* armature = dragonAnim.Get()) armature->animation().Play(name);
}

engine::Routine ChickAnimation::Idle() {
    for (;;) {
        for (int peck = 0; peck < kPecks; ++peck) {
            Play(animations[0]);
            co_await engine::WaitSeconds(kPeckSeconds);
        }
        Play(animations[1]);
        co_await engine::WaitSeconds(kRestSeconds);
    }
}
