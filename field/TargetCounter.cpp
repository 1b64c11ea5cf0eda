/*
 * Completion is "at least", so a total of 0 is complete at once.
 */
#include "field/TargetCounter.h"

void TargetCounter::AddTargetCount(int32_t inc) {
    target_count += inc;
}

bool TargetCounter::CheckTargetComplete() const {
    return target_count >= total_target_count;
}
