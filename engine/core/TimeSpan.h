#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in ticks of 100 ns. Components (Days, Hours, Minutes, Seconds) are the parts of
// the span, carrying its sign; the totals count the whole span in one unit.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // The span from 0001-01-01T00:00:00 to the last tick of the year 9999; spans built from units stay within
    // plus or minus this, so that adding two of them to a date-time cannot overflow.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Fractions are rounded to the nearest tick; lengths beyond MaxTicks are clamped to it.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    // Whole days, and the hours (0..23), minutes and seconds (0..59) beyond them; negative for a negative
    // span.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    // The absolute length.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
