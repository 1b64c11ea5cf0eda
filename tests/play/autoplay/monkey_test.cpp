/*
 * Lets a Monkey play for a set time from fixed seeds and expects a clean result, then runs one
 * seed twice and compares the two report lines.
 */
#include <gtest/gtest.h>

#include "tools/autoplay/Monkey.h"

namespace {

Monkey::Options Careless(unsigned seed, double seconds) {
    Monkey::Options options;
    options.seed = seed;
    options.seconds = seconds;
    return options;
}

TEST(Monkey, ACarelessPlayerFromTheTitleOnMeetsNoFailure) {
    for (unsigned seed : {1u, 2u}) {
        const Monkey::Report report = Monkey(Careless(seed, 25.0)).Run();
        EXPECT_EQ(report.result, "clean") << report.ToJsonLine(seed);
        // 25 seconds at 60 frames each make 1500 frames, so a run that stopped early fails here.
        EXPECT_GE(report.frames, static_cast<long>(25.0 * 60.0)) << "it plays the whole time";
    }
}

TEST(Monkey, TheSameSeedTapsTheSameWay) {
    const Monkey::Report first = Monkey(Careless(7, 10.0)).Run();
    const Monkey::Report second = Monkey(Careless(7, 10.0)).Run();
    EXPECT_EQ(first.ToJsonLine(7), second.ToJsonLine(7));
}

}  // namespace
