/*
 * Checks which reports the analytics calls of the game produce, and in what order. A recorder
 * supplied by the fixture collects the reports, so each test makes its call and compares the whole
 * recorded list; an extra, absent or reordered report fails. The calls are rows of a table that
 * one parameterized test runs through, separate from the test of how managers start the service.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalytics.h"
#include "tests/platform/AnalyticsRecorderTest.h"

namespace {

using nlohmann::json;

using AnalyticsTest = AnalyticsRecorderTest;

// Every component created starts the service, the later ones too; the first stays the instance.
TEST_F(AnalyticsTest, EveryManagerStartsTheServiceAndTheFirstStaysTheInstance) {
    auto* first = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    engine::GameObject::Create("Later")->AddComponent<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::instance.Get(), first);
    const AnalyticsReport start{"start", json::array({"a83e06d4b91c27f5e0d8b46a", "GooglePlay"})};
    const AnalyticsReport logOn{"setLogEnabled", json::array({true})};
    // Each component adds its own pair, start and then setLogEnabled, so two components give four
    // reports in creation order.
    EXPECT_EQ(recorder->reports(), (std::vector<AnalyticsReport>{start, logOn, start, logOn}));
}

// A call of the game and the reports it sends, in order.
struct Reports {
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    std::function<void()> call;
    std::vector<AnalyticsReport> reports;
};

// GoogleTest finds this by argument lookup and uses it to describe a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Reports& reports, std::ostream* out) {
    *out << reports.name;
}

class AnalyticsReports : public AnalyticsTest, public ::testing::WithParamInterface<Reports> {};

TEST_P(AnalyticsReports, AreSentInOrder) {
    // No manager is created in the test body, so the expected lists hold no start or setLogEnabled
    // reports.
    GetParam().call();
    EXPECT_EQ(recorder->reports(), GetParam().reports);
}

// An event with one value; both go out as text, so a level 7 is expected as "7".
AnalyticsReport Event(std::string id, std::string value) {
    return {"eventValue", json::array({id, value})};
}

// JSON text and numbers never compare equal, so the rows fix the type as well: LevelStart(1)
// reports "1" as text, while PlayerLevel(12) reports the number 12. ExitLevel sends a LevelFaild
// event after its own, and UseBoost has an empty list because it must report nothing. The spelling
// LevelFaild is part of the reported data, so changing it on one side breaks the comparison.
const Reports kReports[] = {
    {"LevelFinished", [] { AnalyticsManager::LevelFinished(7); },
     {{"levelFinished", json::array({"7"})}, Event("LevelComplete", "7")}},
    {"LevelFaild", [] { AnalyticsManager::LevelFaild(120); },
     {{"levelFailed", json::array({"120"})}, Event("LevelFaild", "120")}},
    {"ExitLevel", [] { AnalyticsManager::ExitLevel(3); }, {Event("ExitLevel", "3"), Event("LevelFaild", "3")}},
    {"OpenChest", [] { AnalyticsManager::OpenChest(); }, {{"event", json::array({"OpenChest"})}}},
    {"PlayVideoAds", [] { AnalyticsManager::PlayVideoAds("Gift"); }, {Event("PlayVideoAds", "Gift")}},
    {"PlayInterstitialAd", [] { AnalyticsManager::PlayInterstitialAd(); },
     {{"event", json::array({"PlayInterstitialAd"})}}},
    {"Share", [] { AnalyticsManager::Share(); }, {{"event", json::array({"Share"})}}},
    {"UseBoost", [] { AnalyticsManager::UseBoost("fire"); }, {}},
    {"LevelStart", [] { GameAnalytics::LevelStart(1); }, {{"levelStart", json::array({"1"})}}},
    {"ItemBought", [] { GameAnalytics::ItemBought("item.use.re5", 1, 50.0); },
     {{"itemBought", json::array({"item.use.re5", 1, 50.0})}}},
    {"ItemUsed", [] { GameAnalytics::ItemUsed("item.use.light", 1, 80.0); },
     {{"itemUsed", json::array({"item.use.light", 1, 80.0})}}},
    {"Bonus", [] { GameAnalytics::Bonus(30.0, 7); }, {{"bonus", json::array({30.0, 7})}}},
    {"BonusOfAnItem", [] { GameAnalytics::Bonus("item.use.fire", 2, 50.0, 3); },
     {{"bonusItem", json::array({"item.use.fire", 2, 50.0, 3})}}},
    {"PlayerLevel", [] { GameAnalytics::PlayerLevel(12); }, {{"playerLevel", json::array({12})}}},
    {"ProfileSignIn", [] { GameAnalytics::ProfileSignIn("4f2a"); }, {{"profileSignIn", json::array({"4f2a"})}}},
    {"Pages", [] {
         GameAnalytics::PageBegin("starchestpage");
         GameAnalytics::PageEnd("starchestpage");
     },
     {{"pageBegin", json::array({"starchestpage"})}, {"pageEnd", json::array({"starchestpage"})}}},
};

INSTANTIATE_TEST_SUITE_P(Calls, AnalyticsReports, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<Reports>& reports) { return std::string(reports.param.name); });

}  // namespace
