#pragma once

namespace engine {

// What a tween does at the end of one cycle when it has more to run.
enum class TweenLoop {
    Restart,      // jumps back to its start value and plays again
    Yoyo,         // plays backwards to its start value, then forwards again, and so on
    Incremental,  // plays again from where it ended, adding the same change each cycle
};

}  // namespace engine
