/*
 * Plays one clip on an armature and cuts it short on whichever comes first: the timer started with
 * the clip, or an event from an animation whose name contains "tanchu".
 */
#include "meta/LineAnimation.h"

#include "engine/anim/Armature.h"
#include "engine/core/Wait.h"

void LineAnimation::Awake() {
    dragonAnim = GetComponent<engine::Armature>();
}

void LineAnimation::OnEnable() {
    PlayPopup();
}

void LineAnimation::OnButtonClick(engine::Button* /*button*/) {
    PlayPopup();
}

void LineAnimation::PlayPopup() {
    engine::Armature* armature = dragonAnim.Get();
    if (!armature) return;
    armature->animation().Play(popupAnim);
    StartRoutine(StopLater());
}

engine::Routine LineAnimation::StopLater() {
    co_await engine::WaitSeconds(kStopAfter);
    // The reference is read again after the wait, so an armature gone by then is skipped.
    if (engine::Armature* armature = dragonAnim.Get()) armature->animation().Stop();
}

void LineAnimation::OnAnimationEventHandler(std::string_view /*type*/, const engine::ArmatureEvent& event) {
    if (event.animationState.name.find("tanchu") == std::string::npos) return;
    if (engine::Armature* armature = dragonAnim.Get()) armature->animation().Stop();
}
