#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

AutoPlayer::Options Play(int level, unsigned seed, int maxShots = -1) {
    AutoPlayer::Options options;
    options.level = level;
    options.seed = seed;
    options.maxShots = maxShots;
    return options;
}

// The first shipped levels can be played to their end: a win or a loss, never a play that stalls.
class AutoplayShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayShippedLevel, EndsInAWinOrALoss) {
    const PlayReport report = AutoPlayer(Play(GetParam(), 7)).Play();
    EXPECT_TRUE(report.result == "win" || report.result == "lose") << report.ToJsonLine();
    EXPECT_GT(report.shots, 0) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(Levels1To10, AutoplayShippedLevel, ::testing::Range(1, 11));

// Two plays of one level and seed give the same line, for a whole level and for a play cut short.
TEST(Autoplay, SameLevelAndSeedGiveTheSameLine) {
    for (const AutoPlayer::Options& options : {Play(2, 11), Play(3, 11, 2)}) {
        const PlayReport first = AutoPlayer(options).Play();
        const PlayReport second = AutoPlayer(options).Play();
        EXPECT_EQ(first.ToRepeatableJsonLine(), second.ToRepeatableJsonLine());
    }
}

// A play cut short after its shots ends once their round is over, and its line is JSON with every field.
TEST(Autoplay, MaxShotsEndsThePlayAfterItsLastRound) {
    // Level 1 is cleared from the top: two shots cannot win it.
    const PlayReport report = AutoPlayer(Play(1, 5, 2)).Play();
    EXPECT_EQ(report.shots, 2) << report.ToJsonLine();
    EXPECT_EQ(report.result, "stuck");
    EXPECT_LT(report.simSeconds, AutoPlayer::kStallSeconds);

    const engine::Json line = engine::Json::parse(report.ToJsonLine());
    for (const char* key : {"level", "seed", "result", "shots", "score", "stars", "movesLeft", "frames",
                            "simSeconds", "wallMs"})
        EXPECT_TRUE(line.contains(key)) << key;
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["seed"], 5);
}

}  // namespace
