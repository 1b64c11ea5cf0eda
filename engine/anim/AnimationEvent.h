#pragma once

#include <functional>
#include <string>

namespace engine {

// A call at a given time of a clip, bound by the scene builder. The name says what it calls
// ("CheckWin"), for the log when the call fails.
struct AnimationEvent {
    float time = 0.f;
    std::string name;
    std::function<void()> callback;
};

}  // namespace engine
