#pragma once

#include <functional>

namespace engine {

// Every class that keeps static state registers a way to reset it, so that a new engine (a test, a
// tool playing many levels) starts from the same state as a fresh process.
//
//     static engine::StaticReset reset([] { s_instance = nullptr; });
class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);

    // Runs every registered reset, in registration order.
    static void ResetAll();
};

}  // namespace engine
