/*
 * Starts one endless yoyo tween between the object's starting local height and kTop.
 */
#include "play/UpAndDown.h"

#include "engine/anim/Tweens.h"

void UpAndDown::Start() {
    engine::Tweens::LocalMoveY(transform(), kTop, kSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Yoyo);
}
