#pragma once

#include <cstdint>

// A walk over whole numbers from `start` towards `max` in steps of `step`, either way.
struct StepRange {
    int32_t start = 0;
    int32_t max = 0;
    int32_t step = 1;

    // True while `value` has not gone past `limit` in the walking direction: value <= limit for a
    // positive step, value >= limit otherwise.
    bool GetEnd(int32_t value, int32_t limit) const { return step > 0 ? value <= limit : value >= limit; }
};
