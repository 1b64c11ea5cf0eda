#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "tools/autoplay/Journey.h"

namespace {

std::vector<engine::Json> Lines(const std::string& text) {
    std::vector<engine::Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    return lines;
}

bool Passed(const std::vector<std::string>& screens, const std::string& screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

std::string Travel(int levels, unsigned seed, float aimError) {
    Journey::Options options;
    options.levels = levels;
    options.seed = seed;
    options.aimErrorDegrees = aimError;
    std::ostringstream out;
    EXPECT_TRUE(Journey(options).Run(out)) << out.str();
    return out.str();
}

// A new player from the title on: level 1 straight from the title, then each level from the map through
// its pre-play window; a win goes on through the win window, a loss through the declined offer and the
// retry window back to the map, which charges a life for it.
TEST(Journey, APlayerGoesThroughEveryScreenAndPaysALifeForALostLevel) {
    const std::vector<engine::Json> lines = Lines(Travel(4, 3, 6.0f));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["screens"][0], "PlayMain") << "level 1 starts from the title's Play";
    int lives = 5;
    bool lost = false;
    for (const engine::Json& line : lines) {
        ASSERT_TRUE(line["result"] == "win" || line["result"] == "lose") << line.dump();
        const std::vector<std::string> screens = line["screens"];
        if (line["level"] != 1) {
            EXPECT_TRUE(Passed(screens, "MenuPlay")) << "a level from the map opens its pre-play window: " << line.dump();
        }
        if (line["result"] == "win") {
            EXPECT_EQ(screens.back(), "MenuComplete") << line.dump();
            EXPECT_EQ(line["lives"], lives) << "a won level costs no life";
        } else {
            lost = true;
            EXPECT_TRUE(Passed(screens, "PreFailedBanner")) << line.dump();
            EXPECT_EQ(line["lives"], --lives) << "the map charges the lost level's life";
        }
    }
    EXPECT_TRUE(lost) << "this seed and hand lose a level at least once";
}

// Twelve levels from a fresh store, each from its marker on the map (the map scrolls along).
TEST(Journey, TwelveLevelsGoOneAfterAnotherThroughTheMap) {
    const std::vector<engine::Json> lines = Lines(Travel(12, 1, 0.0f));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_TRUE(Passed(lines[1]["screens"], "MenuDailyBonus")) << "the map collects the day's gift once level 2 is open";
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(lines[i]["level"], i + 1);
        EXPECT_EQ(lines[i]["result"], "win") << lines[i].dump();
        if (i > 0) {
            EXPECT_TRUE(Passed(lines[i]["screens"], "Level" + std::to_string(i + 1))) << lines[i].dump();
        }
    }
}

TEST(Journey, TheSameSeedTravelsTheSameWay) {
    EXPECT_EQ(Travel(2, 1, 0.0f), Travel(2, 1, 0.0f));
}

}  // namespace
