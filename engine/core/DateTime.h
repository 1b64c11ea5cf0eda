#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

// A local calendar date and time of day, counted in ticks of 100 ns since 0001-01-01T00:00:00 (the zero
// date-time, which a default-constructed value holds). The calendar runs to the end of the year 9999;
// arithmetic that leaves it stops at its first or last tick.
//
// Text forms are fixed and culture-independent: "yyyy-MM-ddTHH:mm:ss" for a date-time and "yyyy-MM-dd" for
// a date. The text holds whole seconds: whatever is written parses back to the same value, except for a
// fraction of a second, which the text drops.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = TimeSpan::MaxTicks;

    constexpr DateTime() = default;
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(Clamp(ticks)) {}
    // An invalid date or time of day (2023-02-29, 24:00:00) gives the zero date-time and an error line.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The same day at 00:00:00.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss"; the zero date-time is "0001-01-01T00:00:00".
    std::string ToString() const;
    // "yyyy-MM-dd".
    std::string ToDateString() const;

    // Exactly the forms above (no blanks, no other separators, a real calendar day); none otherwise.
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParseDate(std::string_view text);

private:
    static constexpr std::int64_t Clamp(std::int64_t ticks) {
        return ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
    }
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
