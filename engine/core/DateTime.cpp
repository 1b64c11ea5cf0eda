/*
 * Holds a date-time as one count of ticks from 0001-01-01 and converts it to and from calendar
 * parts and text. The constructor from parts and both parsers go through FromParts, which checks
 * the ranges. The getters work back from the ticks, with Calendar for the date and TickOfDay for
 * the time. The parsers test the length first, because ReadDay and ReadDigits index the text
 * without a bounds check.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace chr = std::chrono;
namespace {

// Days from 0001-01-01 to the system clock's epoch, 1970-01-01.
constexpr std::int64_t kDaysToEpoch = 719'162;

chr::year_month_day Calendar(std::int64_t ticks) {
    // The division drops the time of day. Tick 0 gives day 0, which is 719162 days before the
    // epoch: 0001-01-01.
    const std::int64_t days = ticks / TimeSpan::TicksPerDay;
    return chr::year_month_day(chr::sys_days(chr::days(days - kDaysToEpoch)));
}

std::int64_t TickOfDay(std::int64_t ticks) {
    return ticks % TimeSpan::TicksPerDay;
}

// `count` decimal digits at `pos`; none when any of them is not a digit.
std::optional<int> ReadDigits(std::string_view text, size_t pos, size_t count) {
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // "45" goes 0, 4, 45; a sign or a space has already ended the read.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct DayParts {
    int year, month, day;
};

// Reads "yyyy-MM-dd" at the start of `text` (which is at least ten characters long); the day is checked
// later.
std::optional<DayParts> ReadDay(std::string_view text) {
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    if (!year || !month || !day) return std::nullopt;
    return DayParts{*year, *month, *day};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A constructor cannot return none, so bad parts are logged and ticks_ keeps its initial
    // value.
    if (auto made = FromParts(year, month, day, hour, minute, second)) {
        ticks_ = made->ticks_;
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text,
                  "Invalid date-time %04d-%02d-%02dT%02d:%02d:%02d; using 0001-01-01T00:00:00", year, month,
                  day, hour, minute, second);
    LogError(text);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // These checks come before the chrono types are built, since chr::month and chr::day do not
    // reliably keep numbers above 255, and a negative number becomes a huge one in the cast.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const chr::year_month_day date =
        chr::year(year) / chr::month(static_cast<unsigned>(month)) / chr::day(static_cast<unsigned>(day));
    // Refuses days the month lacks: 2023-02-29 fails here, 2024-02-29 passes.
    if (!date.ok()) return std::nullopt;
    // sys_days counts from 1970, so 1970-01-02 is 1 + 719162 = 719163 days.
    const std::int64_t days = chr::sys_days(date).time_since_epoch().count() + kDaysToEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TickOfDay(ticks_) / TimeSpan::TicksPerHour);
}
int DateTime::Minute() const {
    // At 13:45:30 the day has 825 whole minutes, and 825 % 60 is 45.
    return static_cast<int>(TickOfDay(ticks_) / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TickOfDay(ticks_) / TimeSpan::TicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    // Taking off the ticks since midnight leaves 00:00:00 of the same day.
    return DateTime(ticks_ - TickOfDay(ticks_));
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return text;
}

std::string DateTime::ToDateString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(), Month(), Day());
    return text;
}

std::optional<DateTime> DateTime::TryParseDate(std::string_view text) {
    // The exact length refuses unpadded dates such as "2024-1-5" as well as trailing text.
    if (text.size() != 10) return std::nullopt;
    const auto day = ReadDay(text);
    if (!day) return std::nullopt;
    return FromParts(day->year, day->month, day->day, 0, 0, 0);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The size test stands first, so the indexing after it stays inside the text.
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    const auto day = ReadDay(text);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!day || !hour || !minute || !second) return std::nullopt;
    // "24:00:00" or a second of 60 passes the digit checks above and is refused here.
    return FromParts(day->year, day->month, day->day, *hour, *minute, *second);
}

}  // namespace engine
