/*
 * Completion is the base counter's test, unchanged: count at or above total.
 */
#include "field/RescuePetsCounter.h"

bool RescuePetsCounter::CheckTargetComplete() const {
    return TargetCounter::CheckTargetComplete();
}
