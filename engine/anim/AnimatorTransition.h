#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way from one state to another, taken on the animator's update when every condition holds and, with
// an exit time, once the state has played that far (in passes of its clip: 1 = its end).
// A transition from no state ("") leaves any state except its own target, and is tried first.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

}  // namespace engine
