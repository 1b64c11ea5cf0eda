#pragma once

#include <string>
#include <string_view>

namespace engine {

class Armature;

// The play of one named animation of an armature, as its listeners see it.
struct ArmatureAnimationState {
    std::string name;
    // Passes asked for (0 = for ever), and passes done.
    int playTimes = 1;
    int currentPlayTimes = 0;
};

// What an armature tells its listeners: a pass of a looping or repeated animation ended while more
// follow (kLoopComplete), or its last pass ended (kComplete).
struct ArmatureEvent {
    static constexpr std::string_view kLoopComplete = "loopComplete";
    static constexpr std::string_view kComplete = "complete";

    std::string_view type;
    ArmatureAnimationState animationState;
    Armature* armature = nullptr;
};

}  // namespace engine
