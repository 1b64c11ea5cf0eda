/*
 * Turns fractional seconds, minutes, hours and days into whole ticks through one shared
 * conversion; 1.5 seconds become 15,000,000 ticks.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

namespace engine {
namespace {

TimeSpan FromUnits(double units, std::int64_t ticksPerUnit) {
    const double ticks = std::round(units * static_cast<double>(ticksPerUnit));
    // Not-a-number gives an empty span; anything longer than the calendar is clamped to its length.
    if (std::isnan(ticks)) return TimeSpan();
    // As a double the limit rounds up to one tick more than MaxTicks, so the clamped cases return
    // the constant itself. Infinities end here too, before the cast, which is undefined for values
    // outside the integer's range.
    constexpr double limit = static_cast<double>(TimeSpan::MaxTicks);
    if (ticks >= limit) return TimeSpan(TimeSpan::MaxTicks);
    if (ticks <= -limit) return TimeSpan(-TimeSpan::MaxTicks);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

}  // namespace engine
