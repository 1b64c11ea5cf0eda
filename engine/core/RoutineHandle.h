#pragma once

#include <cstdint>

namespace engine {

namespace detail {
class RoutineScheduler;
}

// Names a started routine, for Behaviour::StopRoutine. Stopping a routine that has ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Whether StartRoutine actually started something.
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class detail::RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

}  // namespace engine
