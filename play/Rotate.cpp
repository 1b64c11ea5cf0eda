/*
 * Waits out the delay in a routine, then starts one endless linear tween built from the virtual
 * Turn and Seconds.
 */
#include "play/Rotate.h"

#include "engine/anim/Tweens.h"

void Rotate::Start() {
    StartRoutine(TurnLater());
}

engine::Routine Rotate::TurnLater() {
    co_await engine::WaitSeconds(delay);
    engine::Tweens::Rotate(transform(), Turn(), Seconds())
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Incremental);
}
