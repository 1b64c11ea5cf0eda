/*
 * Checks the game settings from JSON text up to the live settings object. ReadJson fills a
 * LevelEditorSettings and returns an empty string or a description of the problem; LoadFromAsset
 * does the same from LevelEditorBase.json and reports failure through its result and one logged
 * error. The shipped asset is then held to the rules its kind table must meet, and finally the
 * template turns it into the LevelEditorBase object reached through THIS. Resource root and static
 * records are shared by the process, so the fixtures reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "content/LevelEditorBaseTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "field/LevelEditorSettings.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogLevel;
namespace fs = std::filesystem;

TEST(SettingsJson, ReadsEveryValue) {
    LevelEditorSettings s;
    const std::string problem = LevelEditorSettings::ReadJson(R"({
        "CapOfLife": 6, "TotalTimeForRestLifeHours": 1, "TotalTimeForRestLifeMin": 2.5, "TotalTimeForRestLifeSec": 3,
        "CostIfRefill": 7, "FirstGems": 8, "FailedCost": 9, "ExtraFailedMoves": 4, "showPopupScores": true,
        "adsEvents": [{"gameEvent": 6, "adType": 0, "callsTreshold": 2, "calls": 1}],
        "admobRewardedUIDAndroid": "unit",
        "items": [{}, {"sprite": "Balls/ice_red", "color": "RED", "itemType": "Breakable", "breakType": "Ice",
                        "powerUp": "FIRE", "prefab": "Prefabs/Ice", "applyingPrefab": "Behind",
                        "onDestroyEffect": "Particles/Ice", "appearBallAfterDestroyNum": 1, "score": 20}]
    })",
                                                              s);
    ASSERT_EQ(problem, "");
    EXPECT_EQ(s.CapOfLife, 6);
    EXPECT_EQ(s.TotalTimeForRestLifeHours, 1.0f);
    EXPECT_EQ(s.TotalTimeForRestLifeMin, 2.5f);
    EXPECT_EQ(s.TotalTimeForRestLifeSec, 3.0f);
    EXPECT_EQ(s.CostIfRefill, 7);
    EXPECT_EQ(s.FirstGems, 8);
    EXPECT_EQ(s.FailedCost, 9);
    EXPECT_EQ(s.ExtraFailedMoves, 4);
    EXPECT_TRUE(s.showPopupScores);
    // The values stand in the order gameEvent, adType, callsTreshold, calls.
    EXPECT_EQ(s.adsEvents, (std::vector<AdItem>{{6, 0, 2, 1}}));
    EXPECT_EQ(s.admobRewardedUIDAndroid, "unit");
    ASSERT_EQ(s.items.size(), 2u);
    // An empty entry is valid and takes the defaults of a fresh kind.
    EXPECT_EQ(s.items[0].score, 10);
    const ItemKind& k = s.items[1];
    EXPECT_EQ(k.sprite, (SpriteAsset{"ice_red", "Balls/ice_red"}));
    EXPECT_EQ(k.color, BallColor::RED);
    EXPECT_EQ(k.itemType, BallItemType::Breakable);
    EXPECT_EQ(k.breakType, BreakType::Ice);
    EXPECT_EQ(k.powerUp, PowerUpKind::FIRE);
    EXPECT_EQ(k.prefab, "Prefabs/Ice");
    EXPECT_EQ(k.applyingPrefab, PrefabApplyMode::Behind);
    EXPECT_EQ(k.onDestroyEffect, "Particles/Ice");
    // Position 1 is this kind itself; it is accepted because a table of two entries has positions
    // 0 and 1.
    EXPECT_EQ(k.appearBallAfterDestroyNum, 1);
    EXPECT_EQ(k.score, 20);
}

TEST(SettingsJson, MissingValuesKeepTheirBuiltInValues) {
    LevelEditorSettings s;
    ASSERT_EQ(LevelEditorSettings::ReadJson(R"({"FirstGems": 99})", s), "");
    EXPECT_EQ(s.FirstGems, 99);
    // From here on the values are those the constructor gave, since the text names FirstGems
    // alone.
    EXPECT_EQ(s.CapOfLife, 5);
    EXPECT_EQ(s.TotalTimeForRestLifeMin, 15.0f);
    EXPECT_EQ(s.TotalTimeForRestLifeSec, 60.0f);
    EXPECT_TRUE(s.items.empty());
}

// A problem starts with the path to the faulty value, such as items[1].color, counting list
// positions from 0. 4294967296 is 2 to the power 32 and does not fit a 32-bit integer, and 1e300
// is beyond a float. A next stage of 2 fails in a table of two because the last position is 1.
TEST(SettingsJson, MalformedTextsNameTheProblemAndChangeNothing) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "top level: expected an object"},
        {R"({"CapOfLives": 5})", "CapOfLives: unknown setting"},
        {R"({"CapOfLife": "five"})", "CapOfLife: expected a whole number"},
        {R"({"CapOfLife": 2.5})", "CapOfLife: expected a whole number"},
        {R"({"CapOfLife": 4294967296})", "CapOfLife: number out of range"},
        {R"({"TotalTimeForRestLifeMin": 1e300})", "TotalTimeForRestLifeMin: number out of range"},
        {R"({"showPopupScores": 1})", "showPopupScores: expected true or false"},
        {R"({"items": {}})", "items: expected a list"},
        {R"({"items": [{}, {"color": "PURPLE"}]})", "items[1].color: \"PURPLE\" is not a member name"},
        {R"({"items": [{"itemType": 3}]})", "items[0].itemType: expected a member name"},
        {R"({"items": [{"sprite": 3}]})", "items[0].sprite: expected a text"},
        {R"({"items": [{"glow": true}]})", "items[0].glow: unknown setting"},
        {R"({"items": [{}, {"appearBallAfterDestroyNum": 2}]})",
         "items[1].appearBallAfterDestroyNum: next stage 2 is not in the table"},
        {R"({"adsEvents": [{"calls": "x"}]})", "adsEvents[0].calls: expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelEditorSettings s;
        const std::string problem = LevelEditorSettings::ReadJson(c.text, s);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Some texts hold a good first entry before the bad one. It must not reach the settings
        // either, so the reader applies the whole text or nothing.
        EXPECT_TRUE(s.items.empty());
        EXPECT_EQ(s.CapOfLife, 5);
    }
}

// The asset read through the resources: a missing or broken file leaves the built-in values, with one
// error that names the file.
class SettingsAsset : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::ResetAll();
        // Process id and test name keep the directories of tests running side by side apart.
        root_ = fs::temp_directory_path() / ("settings_asset_" + std::to_string(getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_);
        // The root is set after the reset, so the reset cannot undo it.
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::StaticReset::ResetAll();
        fs::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    void WriteAsset(const std::string& text) { std::ofstream(root_ / "LevelEditorBase.json") << text; }

    fs::path root_;
    // Captures from the fixture's construction on, so messages logged during SetUp would count as
    // well.
    engine::logging::Capture log_;
};

TEST_F(SettingsAsset, AMissingFileKeepsTheBuiltInSettings) {
    LevelEditorSettings s;
    EXPECT_FALSE(s.LoadFromAsset());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("LevelEditorBase.json is missing", LogLevel::Error));
    EXPECT_EQ(s.CapOfLife, 5);
}

TEST_F(SettingsAsset, AMalformedFileKeepsTheBuiltInSettings) {
    // FirstGems is valid and comes before the bad colour, yet it must be dropped with the rest:
    // the value stays 20, not 3.
    WriteAsset(R"({"FirstGems": 3, "items": [{"color": "PINK"}]})");
    LevelEditorSettings s;
    EXPECT_FALSE(s.LoadFromAsset());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("LevelEditorBase.json is malformed (items[0].color", LogLevel::Error));
    EXPECT_EQ(s.FirstGems, 20);
}

TEST_F(SettingsAsset, AGoodFileIsRead) {
    WriteAsset(R"({"FirstGems": 3})");
    LevelEditorSettings s;
    EXPECT_TRUE(s.LoadFromAsset());
    EXPECT_EQ(s.FirstGems, 3);
    // Counts entries of whatever level, so a good file must not cause even a warning.
    EXPECT_EQ(log_.entries().size(), 0u);
}

// --- The shipped asset -----------------------------------------------------------------------------

class ShippedSettings : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::ResetAll();
        engine::logging::Capture log;
        // A failed ASSERT in SetUp keeps the test body from running on settings that were not
        // loaded.
        ASSERT_TRUE(settings_.LoadFromAsset());
        ASSERT_EQ(log.entries().size(), 0u);
    }
    void TearDown() override { engine::StaticReset::ResetAll(); }

    // The first kind with these properties, in table order.
    const ItemKind* First(BallItemType type, BallColor color) const {
        for (const ItemKind& kind : settings_.items) {
            if (kind.itemType == type && kind.color == color) return &kind;
        }
        // Null means that the table has no such kind.
        return nullptr;
    }

    LevelEditorSettings settings_;
};

TEST_F(ShippedSettings, TheKindTableMeetsWhatTheGameExpects) {
    const auto& items = settings_.items;
    // Stops the test here on a short table, because positions 0 and 7 are read directly below.
    ASSERT_GT(items.size(), 8u);
    EXPECT_TRUE(items[0].sprite.empty()) << "position 0 is no bubble";
    EXPECT_TRUE(LevelData::GetItemColor(items[7]).empty() || items[7].color == BallColor::random)
        << "the substitute kind adds no colour of its own";

    for (int c = 1; c <= 5; ++c) {
        const auto color = static_cast<BallColor>(c);
        // First returns the earliest match, so the plain kind of a colour must stand ahead of
        // other Simple kinds of that colour that carry a power-up, a break type or a prefab.
        const ItemKind* plain = First(BallItemType::Simple, color);
        ASSERT_NE(plain, nullptr) << c;
        EXPECT_EQ(plain->powerUp, PowerUpKind::NONE);
        EXPECT_EQ(static_cast<int>(plain->breakType), 0);
        EXPECT_TRUE(plain->prefab.empty());
        for (BallItemType type : {BallItemType::ChangeColor, BallItemType::FlyBall}) {
            EXPECT_NE(First(type, color), nullptr) << "recolour kinds of colour " << c;
        }
    }
    // This range includes two-colour values such as BlueeRed, which is 10; each needs a Simple
    // kind of its own.
    for (int c = 9; c <= 18; ++c)
        EXPECT_NE(First(BallItemType::Simple, static_cast<BallColor>(c)), nullptr) << c;

    // Power-ups are gathered from Extra kinds alone, so one that appears only on another item type
    // does not satisfy the check below.
    std::set<PowerUpKind> powers;
    for (const ItemKind& kind : items) {
        if (kind.itemType == BallItemType::Extra) powers.insert(kind.powerUp);
    }
    for (PowerUpKind p : {PowerUpKind::FIRE, PowerUpKind::GROW, PowerUpKind::WATER, PowerUpKind::MOVES,
                          PowerUpKind::SPIRITE, PowerUpKind::EnegyBomb}) {
        EXPECT_TRUE(powers.count(p)) << static_cast<int>(p);
    }

    // Starts at 1 because position 0 has no sprite and would fail the first check.
    for (size_t i = 1; i < items.size(); ++i) {
        const ItemKind& kind = items[i];
        SCOPED_TRACE(kind.sprite.name);
        EXPECT_FALSE(kind.sprite.empty());
        // The rule holds both ways: a breakable kind must name a next stage, and no other kind
        // may. A number of 0 means there is none.
        EXPECT_EQ(kind.itemType == BallItemType::Breakable, kind.appearBallAfterDestroyNum > 0);
        if (kind.appearBallAfterDestroyNum > 0) {
            // The index is within the table, since reading the asset fails on a next stage that is
            // not there. A breakable kind leads to the Simple kind of its own colour, so one hit
            // uncovers a normal bubble.
            const ItemKind& next = items[static_cast<size_t>(kind.appearBallAfterDestroyNum)];
            EXPECT_EQ(next.itemType, BallItemType::Simple);
            EXPECT_EQ(next.color, kind.color);
        }
        if (kind.powerUp == PowerUpKind::SPIRITE) {
            EXPECT_FALSE(kind.onDestroyEffect.empty());
        }
    }
}

// --- The settings object ---------------------------------------------------------------------------

// The template builds the settings object from the asset; the object becomes the run's settings
// record and outlives scene changes.
class SettingsObject : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before a test calls Instantiate on the template.
        LevelEditorBaseTemplate::Register();
    }
    engine::logging::Capture log_;
};

TEST_F(SettingsObject, TheTemplateBuildsTheSettingsFromTheAsset) {
    LevelEditorSettings shipped;
    ASSERT_TRUE(shipped.LoadFromAsset());
    // Without this check, a record left from elsewhere could be mistaken for the one made below.
    ASSERT_EQ(LevelEditorBase::THIS, nullptr);

    LevelEditorBase* settings = LevelEditorBaseTemplate::Instantiate();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LevelEditorBase::THIS, settings);
    EXPECT_EQ(settings->gameObject()->name(), "LevelEditorBase");
    // Compares the two kind tables by their lists of sprite names, entry by entry.
    EXPECT_EQ(settings->GetItemsName(), shipped.GetItemsName());
    EXPECT_EQ(settings->TotalTimeForRestLifeMin, shipped.TotalTimeForRestLifeMin);

    // The new scene creates nothing, so a settings object found after the load can only be the one
    // that survived it.
    engine::SceneManager::RegisterScene("map", [] {});
    engine::SceneManager::LoadScene("map");
    StepFrames(2);
    EXPECT_EQ(LevelEditorBase::THIS, settings);
    EXPECT_EQ(engine::GameObject::Find("LevelEditorBase"), settings->gameObject());

    // Destroys at once rather than at the end of a frame, so THIS can be checked on the next line
    // without stepping.
    engine::Object::DestroyImmediate(settings->gameObject());
    EXPECT_EQ(LevelEditorBase::THIS, nullptr) << "no dangling settings record";
}

TEST_F(SettingsObject, WithoutTheAssetTheGameGoesOnWithTheBuiltInSettings) {
    const fs::path empty = dataDir() / "no-assets";
    fs::create_directories(empty);
    // Points the resources at an empty directory after the fixture's own set-up, so the template
    // finds no asset to read.
    engine::Resources::SetRoot(empty);
    LevelEditorBase* settings = LevelEditorBaseTemplate::Instantiate();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LevelEditorBase::THIS, settings);
    // The failure is logged once for the whole build, and the object still becomes the settings
    // record.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("LevelEditorBase.json is missing", LogLevel::Error));
    EXPECT_TRUE(settings->items.empty());
    EXPECT_EQ(settings->CapOfLife, 5);
    EXPECT_EQ(settings->TotalTimeForRestLifeSec, 60.0f);
}

}  // namespace
