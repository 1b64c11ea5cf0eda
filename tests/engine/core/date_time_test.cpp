/*
 * Pins down DateTime and TimeSpan through their tick counts, components and text forms. A DateTime
 * is a number of ticks since the start of year 1, ten million to the second, and a TimeSpan is a
 * signed number of the same ticks. Bad text gives an empty optional, bad constructor parts give
 * the zero date-time with an error line, and arithmetic past the ends of the calendar stops there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"

namespace engine {
namespace {

TEST(DateTime, TextFormWritesAndParsesBack) {
    for (const DateTime when :
         {DateTime(), DateTime(2024, 2, 29, 23, 59, 59), DateTime(1999, 12, 31, 0, 0, 1),
          DateTime(9999, 12, 31, 23, 59, 59), DateTime(2025, 7, 4, 9, 5, 3)}) {
        const std::string text = when.ToString();
        const auto parsed = DateTime::TryParse(text);
        // An assertion rather than an expectation, because the next lines dereference the
        // optional.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, when) << text;
        EXPECT_EQ(parsed->ToString(), text);
    }
    EXPECT_EQ(DateTime(2025, 7, 4, 9, 5, 3).ToString(), "2025-07-04T09:05:03");
}

// Zero is a real date, not a mark for failure: its text parses back like that of another date.
TEST(DateTime, ZeroDateTime) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // An empty optional equals no DateTime, so this also checks that parsing succeeded.
    EXPECT_EQ(DateTime::TryParse("0001-01-01T00:00:00"), DateTime());
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime().Month(), 1);
    EXPECT_EQ(DateTime().Day(), 1);
}

// The 730119 days are 1999 years of 365 days, 729635, plus 484 leap days: 499 years divisible by
// 4, less 19 centuries, plus 4 divisible by 400.
TEST(DateTime, KnownTicks) {
    // The start of 2000 lies 730119 days after the zero date-time.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 730'119 * TimeSpan::TicksPerDay);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString(), "9999-12-31T23:59:59");
}

// The cases cover days a month does not have, parts just past their range, year 0, and departures
// from the fixed layout such as lost padding, another separator, extra characters or a sign.
// "+024" has the right width, so checking lengths alone would let it through.
TEST(DateTime, InvalidTextIsAFailure) {
    for (const char* text : {"",
                             "garbage",
                             "2024-02-30T00:00:00",
                             "2023-02-29T12:00:00",
                             "2024-13-01T00:00:00",
                             "2024-00-10T00:00:00",
                             "2024-01-00T00:00:00",
                             "2024-01-01T24:00:00",
                             "2024-01-01T23:60:00",
                             "2024-01-01T23:59:60",
                             "0000-01-01T00:00:00",
                             "2024-1-01T00:00:00",
                             "2024-01-01 00:00:00",
                             "2024-01-01T00:00:00Z",
                             " 2024-01-01T00:00:00",
                             "2024-01-01T00:00",
                             "+024-01-01T00:00:00",
                             "2024-01-01T0a:00:00",
                             "3/5/2024 2:07:09 PM",
                             "2024-01-01"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << '"' << text << '"';
    }
}

// The date form stands for midnight of that day. The two parsers do not take each other's text: a
// time part is refused here, and a bare date is refused by TryParse.
TEST(DateTime, DateForm) {
    const DateTime when(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(when.ToDateString(), "2024-03-05");
    EXPECT_EQ(DateTime::TryParseDate("2024-03-05"), when.Date());
    EXPECT_EQ(DateTime::TryParseDate("0001-01-01"), DateTime());
    for (const char* text :
         {"", "2024-3-5", "2024-02-30", "2024-03-05T00:00:00", "05-03-2024", "2024/03/05"}) {
        EXPECT_FALSE(DateTime::TryParseDate(text)) << '"' << text << '"';
    }
}

TEST(DateTime, ComponentsAndMidnight) {
    const DateTime when(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(when.Year(), 2024);
    EXPECT_EQ(when.Month(), 3);
    EXPECT_EQ(when.Day(), 5);
    EXPECT_EQ(when.Hour(), 14);
    EXPECT_EQ(when.Minute(), 7);
    EXPECT_EQ(when.Second(), 9);
    EXPECT_EQ(when.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(when.Date().AddDays(1).ToString(), "2024-03-06T00:00:00");
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndLeapDays) {
    // Five days back from 5 March 2024 is 29 February, and five more is the 24th.
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).AddDays(-10).ToString(), "2024-02-24T12:00:00");
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "2024-01-01T00:00:00");
    EXPECT_EQ(DateTime(2024, 2, 28, 22, 0, 0).AddHours(2).ToString(), "2024-02-29T00:00:00");
    EXPECT_EQ(DateTime(2023, 2, 28, 22, 0, 0).AddHours(2).ToString(), "2023-03-01T00:00:00");
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(7), DateTime(2024, 1, 8));
    // 1.5 s is exactly 15,000,000 ticks, so adding and taking it away leaves no rounding error.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).AddSeconds(-1.5), DateTime(2024, 1, 1));
    // Leaving the calendar stops at its ends.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, DifferencesAndComparisons) {
    const DateTime exit(2024, 3, 5, 14, 7, 9);
    const DateTime now(2024, 3, 6, 16, 10, 19);
    const TimeSpan away = now - exit;
    // One day, two hours, three minutes and ten seconds: 86400 + 7200 + 180 + 10 = 93790.
    EXPECT_EQ(away.TotalSeconds(), 93790.0);
    EXPECT_EQ(away.Days(), 1);
    EXPECT_EQ(away.Hours(), 2);
    EXPECT_EQ(away.Minutes(), 3);
    EXPECT_EQ(away.Seconds(), 10);

    const TimeSpan back = exit - now;
    EXPECT_EQ(back.TotalSeconds(), -93790.0);
    // Components carry the sign of the whole span, so this is -2 and not 22; Duration() drops the
    // sign.
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Duration(), away);

    EXPECT_TRUE(now > exit);
    EXPECT_FALSE(exit > exit) << "later means strictly later";
    EXPECT_TRUE(exit <= exit);
    EXPECT_EQ(now - TimeSpan::FromHours(2), DateTime(2024, 3, 6, 14, 10, 19));
    EXPECT_EQ(exit + (now - exit), now);
}

// A constructor has no optional to return, so the log line is what tells this result from a real
// zero date-time.
TEST(DateTime, InvalidPartsGiveTheZeroDateTimeAndAnError) {
    logging::Capture log;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime());
    EXPECT_EQ(DateTime(2024, 1, 1, 25, 0, 0), DateTime());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(TimeSpan, UnitsAndComponents) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromHours(2), TimeSpan::FromSeconds(7200));
    EXPECT_EQ(TimeSpan::FromDays(1).TotalSeconds(), 86400.0);
    // -90 minutes splits into -1 hour and -30 minutes, both truncated toward zero.
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Hours(), -1);
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Minutes(), -30);
    EXPECT_EQ(TimeSpan::FromSeconds(59.9).Seconds(), 59);
    // Whole seconds truncate toward zero.
    EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(-59.9).TotalSeconds()), -59);
    // A billion days would be 8.64e20 ticks, more than a signed 64-bit count holds, so the result
    // stops at the maximum.
    EXPECT_EQ(TimeSpan::FromDays(1e9).Ticks(), TimeSpan::MaxTicks);
    // Converting NaN to an integer is undefined in C++, so it needs a result of its own, zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
}

}  // namespace
}  // namespace engine
