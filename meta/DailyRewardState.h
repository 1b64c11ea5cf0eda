#pragma once

#include <cstdint>

// How a day's tile of the daily bonus shows: taken, on offer today, or still to come.
enum class DailyRewardState : int32_t {
    Collected = 0,
    Available = 1,
    NotAvailable = 2,
};
