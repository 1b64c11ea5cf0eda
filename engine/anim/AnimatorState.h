#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// A state of an animator: the clip it plays (its length, loop, events and sampler) and what happens on
// entering it, so that content can switch sprites or start tweens there.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::function<void()> onEnter;
};

}  // namespace engine
