#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace engine {
class Behaviour;

namespace detail {

// One started routine: its owner, its outermost coroutine, the innermost one that runs now, and what
// it waits for.
struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine outermost;
    std::coroutine_handle<> current;

    Wait::Kind waitKind = Wait::Kind::NextFrame;
    // End of a timed wait, on the clock the wait uses.
    double until = 0.0;
    std::function<bool()> condition;
    // The frame in which a frame wait began (it resumes in a later frame).
    int frameStamp = 0;

    bool running = false;
    // Stopped while one of its steps was running: freed when the step ends.
    bool stopRequested = false;
    // Stopped while waiting: its coroutine is freed, the entry goes at the next pass.
    bool dead = false;
};

}  // namespace detail
}  // namespace engine
