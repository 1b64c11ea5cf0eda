/*
 * Maps track calls onto the armature's play counts: looping is 0 passes, once is 1, whatever the
 * animation's own count.
 */
#include "engine/anim/ArmatureTracks.h"

#include <utility>

#include "engine/anim/Armature.h"

namespace engine {

bool ArmatureTracks::SetAnimation(int /*trackIndex*/, std::string_view name, bool loop) {
    return armature_.Play(name, loop ? 0 : 1);
}

int ArmatureTracks::AddCompleteListener(std::function<void(const ArmatureAnimationState& entry)> handler) {
    // No check of the event type, so loop ends and the final end both arrive.
    return armature_.AddListener(
        [handler = std::move(handler)](const ArmatureEvent& event) { handler(event.animationState); });
}

void ArmatureTracks::RemoveCompleteListener(int id) {
    armature_.RemoveListener(id);
}

}  // namespace engine
