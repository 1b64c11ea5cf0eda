#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Moves every animator, clip player and armature on by the frame's game time, after Update and its
// routines and before LateUpdate (so LateUpdate sees this frame's poses and states).
class AnimationSystem : public EngineSystem {
public:
    // After the tween system (100): where a tween and a clip's sampler set the same value, the pose wins.
    static constexpr int kOrder = 110;

    void OnAnimate() override;
};

// Adds the animation system to the running engine (once).
void InstallAnimation();

}  // namespace engine
