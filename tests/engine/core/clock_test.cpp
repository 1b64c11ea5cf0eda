/*
 * Checks that Clock::Now gives local time in whole seconds, and that a time fixed for tests holds
 * until a static reset or nullopt lifts it. The fixed time is shared state, so the first test
 * resets it before reading the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

TEST(Clock, NowIsLocalTimeInWholeSeconds) {
    StaticReset::ResetAll();
    // Read before Now, so it is a lower bound.
    const std::time_t before = std::time(nullptr);
    const DateTime now = Clock::Now();
    std::tm local{};
    localtime_r(&before, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    EXPECT_GE(now, expected);
    EXPECT_LE(now - expected, TimeSpan::FromSeconds(2));
    EXPECT_EQ(now.Ticks() % TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(DateTime::TryParse(now.ToString()), now);
}

TEST(Clock, TestsCanFixNowUntilStaticReset) {
    const DateTime fixed(2024, 3, 5, 14, 7, 9);
    Clock::SetNowForTests(fixed);
    EXPECT_EQ(Clock::Now(), fixed);
    Clock::SetNowForTests(fixed.AddDays(1));
    EXPECT_EQ(Clock::Now(), fixed.AddDays(1));
    StaticReset::ResetAll();
    EXPECT_NE(Clock::Now(), fixed);

    Clock::SetNowForTests(fixed);
    Clock::SetNowForTests(std::nullopt);
    EXPECT_NE(Clock::Now(), fixed);
}

}  // namespace
}  // namespace engine
