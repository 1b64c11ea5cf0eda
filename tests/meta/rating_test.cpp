// The rating prompt after a first win of a rating level, and the pre-play window's score views.
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "field/LevelData.h"
#include "meta/AnimationManager.h"
#include "meta/LeadboardManager.h"
#include "meta/LeadboardObject.h"
#include "meta/MapScene.h"
#include "meta/Offlineleadboard.h"
#include "meta/RateManager.h"
#include "platform/store/AppStore.h"
#include "play/mainscript.h"
#include "tests/meta/WindowsTest.h"

namespace {

using engine::Prefs;

class RatingTest : public WindowsTest {
protected:
    // Levels 1 to `last` won with two stars, so that the map opens up to the level after.
    static void WonUpTo(int last) {
        for (int level = 1; level <= last; ++level)
            Prefs::SetInt(AnimationManager::GetLevelKey(level), 2);
    }

    // Plays a shipped level to a two-star win and presses Next on the win window.
    void WinAndGoToMap(int level) {
        PlayUntilPlaying(level);
        mainscript::Instance()->stars = 2;
        LevelData::LimitAmount(0);
        SetStatus(GameState::WinProccess);
        ASSERT_TRUE(StepUntil([] { return Shown("MenuComplete/Image/Next"); }, 15.0f));
        StepSeconds(0.5f);
        ClickAt("MenuComplete/Image/Next");
        ASSERT_TRUE(WaitForScene("map"));
        StepFrames(2);
    }

    static bool Walking() { return MapScene::instance && MapScene::instance->movingDragon; }
};

TEST_F(RatingTest, TenLevelsAskForARatingUntilThePlayerHasRated) {
    struct Case {
        int openLevel;  // 0: none stored
        bool rated;
        bool asks;
    };
    std::vector<Case> cases = {{0, false, false},  {1, false, false},   {19, false, false},
                               {21, false, false}, {651, false, false}, {1000, false, false}};
    for (int level : RateManager::kRateLevels) {
        cases.push_back({level, false, true});
        cases.push_back({level, true, false});
    }
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        if (c.openLevel > 0) Prefs::SetInt("OpenLevel", c.openLevel);
        if (c.rated) Prefs::SetInt("Rate", 1);
        EXPECT_EQ(RateManager::RateLevel(), c.asks) << "level " << c.openLevel << (c.rated ? ", rated" : "");
    }
    EXPECT_EQ(RateManager::kRateLevels.back(), 650) << "the last level that asks";
}

// Back on the map after the first win of level 20 the rating window comes before anything else;
// rating opens the game's store page and keeps the window; closing it lets the arrival go on with
// the daily bonus, the stars for the chest and the walk to level 21.
TEST_F(RatingTest, AFirstWinOfLevelTwentyAsksForARatingBeforeTheRestOfTheArrival) {
    WonUpTo(19);
    WinAndGoToMap(20);
    ASSERT_TRUE(Shown("MenuRate"));
    EXPECT_EQ(Prefs::GetInt("NeedRate", -1), 0) << "the prompt is marked as made at once";
    StepSeconds(2.f);
    EXPECT_FALSE(Shown("MenuDailyBonus"));
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(Shown("MapMask"));
    EXPECT_GT(Prefs::GetInt("AddStar"), 0) << "the stars wait for the prompt";
    EXPECT_EQ(Prefs::GetInt("Won"), 1);

    ClickAt("MenuRate/Image/Rate");
    const AppStore::Page page = RateManager::StorePage();
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    EXPECT_EQ(AppStore::unanswered(), std::vector<std::string>{page.market}) << "no store app answers here";
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), page.web);
    EXPECT_EQ(page.market.rfind("market://", 0), 0u) << page.market;
    EXPECT_TRUE(page.market.ends_with("=" + engine::Application::identifier())) << page.market;
    EXPECT_TRUE(page.web.ends_with("=" + engine::Application::identifier())) << page.web;
    EXPECT_TRUE(Shown("MenuRate")) << "the window stays open";

    ClickAt("MenuRate/Image/Close");
    EXPECT_FALSE(Shown("MenuRate"));
    EXPECT_EQ(Prefs::GetInt("Won"), 0);
    ASSERT_TRUE(Shown("MenuDailyBonus")) << "the arrival goes on with the day's bonus";
    StepSeconds(0.5f);
    ClickAt("MenuDailyBonus/Image/Collect");
    ASSERT_TRUE(StepUntil(Walking, 5.f));
    EXPECT_TRUE(StepUntil([] { return Prefs::GetInt("AddStar") == 0; }, 5.f))
        << "the stars flew into the chest";
    ASSERT_TRUE(StepUntil([] { return Shown("MenuPlay"); }, 10.f));
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 21);
    EXPECT_FALSE(Shown("MenuRate"));
}

// Once the player has rated, a first win of the next rating level asks nothing.
TEST_F(RatingTest, AfterRatingAFirstWinOfARatingLevelGoesStraightOn) {
    WonUpTo(49);
    Prefs::SetInt("Rate", 1);
    Prefs::SetString("LoginDate", engine::Clock::Now().ToDateString());
    WinAndGoToMap(50);
    EXPECT_EQ(Prefs::GetInt("NeedRate", -1), 0);
    EXPECT_FALSE(Shown("MenuRate"));
    EXPECT_TRUE(StepUntil([] { return Shown("MenuPlay"); }, 10.f)) << "on to level 51";
    EXPECT_FALSE(Shown("MenuRate"));
}

// The pre-play window shows the player's best score of the level it opens for, "0" before any.
TEST_F(RatingTest, ThePrePlayWindowShowsTheBestScoreOfItsLevel) {
    struct Case {
        int level;
        int storedScore;  // 0: none stored
        const char* shows;
    };
    const Case cases[] = {{3, 0, "0"}, {2, 4321, "4321"}, {1, 90, "90"}};
    WonUpTo(3);
    Prefs::SetString("LoginDate", engine::Clock::Now().ToDateString());
    OpenMap();
    StepSeconds(0.5f);
    for (const Case& c : cases) {
        if (c.storedScore > 0) Prefs::SetInt("Score" + std::to_string(c.level), c.storedScore);
        InitScript::Instance->SeleckLevel(c.level);
        ASSERT_TRUE(Shown("MenuPlay/Image/OfflineLeadboard"));
        EXPECT_EQ(TextOf("MenuPlay/Image/OfflineLeadboard/Slot/Score"), c.shows) << "level " << c.level;
        Part("MenuPlay")->SetActive(false);
        EXPECT_EQ(TextOf("MenuPlay/Image/OfflineLeadboard/Slot/Score"), "") << "emptied as the window hides";
    }
}

// A view built without its slot says so once it shows, and leaves everything else alone.
TEST_F(RatingTest, ABestScoreViewWithoutItsSlotSaysSo) {
    engine::logging::Capture log;
    engine::GameObject* view = engine::GameObject::Create("Best");
    engine::GameObject::Create("Slot", view->transform());
    auto* board = view->AddComponent<Offlineleadboard>();
    EXPECT_FALSE(board->label);
    EXPECT_TRUE(log.Contains("has no text at \"Slot/Score\"", engine::LogLevel::Error));
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Nothing fills the friends' board; rows given to it go when it hides, and its own picture never shows.
TEST_F(RatingTest, TheFriendsBoardKeepsItselfClear) {
    OpenMap();
    engine::GameObject* boardObject = Part("MenuPlay/Leadboard");
    ASSERT_NE(boardObject, nullptr);
    auto* board = boardObject->GetComponent<LeadboardManager>();
    ASSERT_NE(board->prefab, nullptr);
    InitScript::Instance->SeleckLevel(1);
    ASSERT_TRUE(Shown("MenuPlay/Leadboard"));
    EXPECT_FALSE(boardObject->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(board->playerIconsList.empty());
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* row = engine::Object::Instantiate(board->prefab, boardObject->transform());
        board->playerIconsList.emplace_back(row->GetComponent<LeadboardObject>());
        rows.emplace_back(row);
    }
    engine::Object::Destroy(rows[1].Get());
    StepFrames(1);
    Part("MenuPlay")->SetActive(false);
    StepFrames(1);
    EXPECT_TRUE(board->playerIconsList.empty());
    for (const engine::Ref<engine::GameObject>& row : rows)
        EXPECT_FALSE(row) << "every row is gone";
}

}  // namespace
