#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// The wall clock: the device's local date and time.
class Clock {
public:
    // Local now in whole seconds, so that a value taken from it survives its text form unchanged.
    static DateTime Now();

    // Fixes what Now() returns (none goes back to the system clock). Static reset returns to the system
    // clock.
    static void SetNowForTests(std::optional<DateTime> now);
};

}  // namespace engine
