#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

AutoPlayer::Options Play(int level, unsigned seed, int maxShots = -1, float aimError = 0.0f) {
    AutoPlayer::Options options;
    options.level = level;
    options.seed = seed;
    options.maxShots = maxShots;
    options.aimErrorDegrees = aimError;
    return options;
}

// The first twenty shipped levels can be won by the autoplayer, each with a seed found to win it.
struct WinningPlay {
    int level;
    unsigned seed;
};

constexpr WinningPlay kWinningPlays[] = {
    {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1},
    {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1},
};

class AutoplayShippedLevel : public ::testing::TestWithParam<WinningPlay> {};

TEST_P(AutoplayShippedLevel, IsWonWithItsSeed) {
    const PlayReport report = AutoPlayer(Play(GetParam().level, GetParam().seed)).Play();
    EXPECT_EQ(report.result, "win") << report.ToJsonLine();
    EXPECT_GT(report.shots, 0) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(Levels1To20, AutoplayShippedLevel, ::testing::ValuesIn(kWinningPlays),
                         [](const ::testing::TestParamInfo<WinningPlay>& play) {
                             return "Level" + std::to_string(play.param.level);
                         });

// Level 57's best aims lie over the boost buttons along the left wall; a press there opens the boost
// shop instead of aiming, so the player aims only where nothing of the interface takes the press.
TEST(Autoplay, NeverAimsThroughAButton) {
    const PlayReport report = AutoPlayer(Play(57, 1, 3)).Play();
    EXPECT_EQ(report.shots, 3) << report.ToJsonLine();
}

// Two plays of one level and seed give the same line, for a whole level, for a play cut short and
// for an unsteady hand.
TEST(Autoplay, SameLevelAndSeedGiveTheSameLine) {
    for (const AutoPlayer::Options& options : {Play(2, 11), Play(3, 11, 2), Play(4, 11, -1, 3.0f)}) {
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
