/*
 * Forwards each call to the armature, adding only a filter by event type in front of a listener.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <utility>

#include "engine/anim/Armature.h"

namespace engine {

bool ArmatureAnimation::Play(std::string_view name, int playTimes) {
    return armature_.Play(name, playTimes);
}

void ArmatureAnimation::Stop() {
    armature_.Stop();
}

bool ArmatureAnimation::isPlaying() const {
    return armature_.isPlaying();
}

const std::string& ArmatureAnimation::lastAnimationName() const {
    return armature_.lastAnimationName();
}

int ArmatureAnimation::AddEventListener(std::string_view type, Handler handler) {
    // The type is copied into the listener, since the caller's view may end sooner; the armature
    // sends both types to every listener, so the others are dropped here.
    return armature_.AddListener(
        [type = std::string(type), handler = std::move(handler)](const ArmatureEvent& event) {
            if (event.type == type) handler(event.type, event);
        });
}

void ArmatureAnimation::RemoveEventListener(int id) {
    armature_.RemoveListener(id);
}

}  // namespace engine
