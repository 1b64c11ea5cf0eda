#pragma once

#include <functional>
#include <string_view>

#include "engine/anim/ArmatureEvent.h"

namespace engine {

class Armature;

// An armature seen as a skeleton with an animation track, for callers that set an animation looping or
// once and hear each time one completes:
//
//     armature->AnimationState().SetAnimation(0, "aim", false);
//     armature->AnimationState().AddCompleteListener([](const ArmatureAnimationState& entry) { ... });
//
// The armature has a single track, so every track index plays on it.
class ArmatureTracks {
public:
    explicit ArmatureTracks(Armature& armature) : armature_(armature) {}

    // Plays `name` for ever when `loop`, else once; false (with a warning) for an unknown name.
    bool SetAnimation(int trackIndex, std::string_view name, bool loop);
    // Hears the end of every pass: each loop of a looping animation, and the end of one played once.
    int AddCompleteListener(std::function<void(const ArmatureAnimationState& entry)> handler);
    void RemoveCompleteListener(int id);

private:
    Armature& armature_;
};

}  // namespace engine
