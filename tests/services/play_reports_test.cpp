#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/LevelData.h"
#include "play/GameEvent.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"
#include "tests/support/PlayTest.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using nlohmann::json;

json Report(const json& operation, const json& values) {
    return json::array({operation, values});
}

// The reports of analytics.jsonl as (operation, values), checking that every line is well formed and
// numbered one after another.
std::vector<json> ReadReports(const std::filesystem::path& file) {
    std::vector<json> reports;
    std::ifstream in(file);
    std::string line;
    for (int64_t seq = 1; std::getline(in, line); ++seq) {
        const json report = json::parse(line);
        EXPECT_EQ(report.at("seq").get<int64_t>(), seq) << line;
        EXPECT_TRUE(report.at("time").is_string()) << line;
        reports.push_back(Report(report.at("operation"), report.at("values")));
    }
    return reports;
}

const json kStart = Report("start", json::array({"a83e06d4b91c27f5e0d8b46a", "GooglePlay"}));
const json kLogOn = Report("setLogEnabled", json::array({true}));

class PlayReportsTest : public engine::test::PlayTest {};

// The play scene brings both services; a level lost and the fail offer declined reports the failure
// and asks for the after-level interstitial.
TEST_F(PlayReportsTest, AGameOverWritesTheFailedLevelReportsInOrder) {
    PlayShippedLevel(4);
    ASSERT_TRUE(AdMobManager::instance);
    ASSERT_TRUE(AnalyticsManager::instance);
    ASSERT_TRUE(StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.0f));
    GameEvent::Instance->GameStatus(GameState::Playing);
    LevelData::LimitAmount(0);
    GameEvent::Instance->GameStatus(GameState::OutOfMoves);
    ASSERT_TRUE(StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PreFailed; }, 3.0f));
    GameEvent::Instance->GameStatus(GameState::GameOver);  // the fail offer declined
    EXPECT_EQ(ReadReports(dataDir() / "analytics.jsonl"),
              (std::vector<json>{kStart, kLogOn, Report("levelFailed", json::array({"4"})),
                                 Report("eventValue", json::array({"LevelFaild", "4"}))}));
}

// A real play of level 1, won by the autoplayer, keeps its data in the folder it is given; the win
// window's first reward of the level is reported as its bonus.
TEST(PlayReports, AWonLevelWritesLevelFinishedThenLevelComplete) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bubbles-won-level-reports-" + std::to_string(getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    const PlayReport play = AutoPlayer({.level = 1, .seed = 1, .maxShots = -1, .assets = {}, .dataDir = folder}).Play();
    ASSERT_EQ(play.result, "win");
    EXPECT_EQ(ReadReports(folder / "analytics.jsonl"),
              (std::vector<json>{kStart, kLogOn, Report("levelFinished", json::array({"1"})),
                                 Report("eventValue", json::array({"LevelComplete", "1"})),
                                 Report("bonus", json::array({5.0, 2}))}));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db"));
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
