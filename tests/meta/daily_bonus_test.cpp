// The daily bonus on the map: the day of the seven-day cycle on offer, collecting it, the gems and
// hearts that fly in, and the countdown to midnight until the next day.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "meta/DailyBonusController.h"
#include "meta/DailyBonusItem.h"
#include "tests/meta/RewardsTest.h"

namespace {

using engine::Prefs;

class DailyBonusTest : public RewardsTest {
protected:
    // The window shown with "LoginDay" `day` collected `daysAgo` days before now (none: never).
    void OpenWindow(int day = 0, int daysAgo = -1) {
        // Both preferences are written before the map loads, so the window finds them when it
        // opens. With daysAgo at -1 the date is left as it is; 0 means collected today.
        Prefs::SetInt("LoginDay", day);
        if (daysAgo >= 0) Prefs::SetString("LoginDate", now.AddDays(-daysAgo).ToDateString());
        OpenMap();
        Reopen();
    }
    void Reopen() {
        MenuManager::Instance->ShowDailyBonus();
        // The pointer is fetched anew at each opening, because OpenMap() loads the scene again and
        // a window from an earlier load is gone.
        window = DailyBonusController::instance.Get();
        ASSERT_NE(window, nullptr);
    }
    // The tiles as they show: C collected, A on offer, N still to come.
    std::string Tiles() const {
        std::string shown;
        // The number of the state picks the letter: 0 gives C, 1 gives A and 2 gives N. The order
        // of the enum therefore matters here.
        for (const auto& tile : window->dailyBonusItems)
            shown += "CAN"[static_cast<int>(tile->shownState())];
        return shown;
    }
    int FlyingGems() const {
        int flying = 0;
        for (engine::Transform* child : Children("DailyGem(Clone)")) flying += child ? 1 : 0;
        return flying;
    }
    // Looks at the direct children of the canvas and compares the full name, "(Clone)" included,
    // so anything nested deeper is not counted.
    static std::vector<engine::Transform*> Children(std::string_view name) {
        std::vector<engine::Transform*> found;
        engine::Transform* canvas = engine::GameObject::Find("Canvas")->transform();
        for (int i = 0; i < canvas->childCount(); ++i)
            if (canvas->GetChild(i)->gameObject()->name() == name) found.push_back(canvas->GetChild(i));
        return found;
    }
    bool ButtonGrey() const { return Part("MenuDailyBonus/Image/Collect")->GetComponent<engine::Image>()->grey(); }

    DailyBonusController* window = nullptr;
};

TEST_F(DailyBonusTest, AFreshStoreOffersDayOne) {
    OpenWindow();
    EXPECT_EQ(window->currentDay, 1);
    EXPECT_EQ(Tiles(), "ANNNNNN");
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "COLLECT");
    EXPECT_TRUE(Interactable("MenuDailyBonus/Image/Collect"));
    EXPECT_FALSE(ButtonGrey());
}

TEST_F(DailyBonusTest, CollectingStoresTheDayFliesFourGemsAndSaysSo) {
    OpenWindow();
    // The balance is read before the tap, so the check below measures the reward alone.
    const int32_t gems = InitScript::Gems;
    ClickAt("MenuDailyBonus/Image/Collect");
    EXPECT_EQ(Prefs::GetString("LoginDate"), "2026-03-14");
    EXPECT_EQ(Prefs::GetInt("LoginDay"), 1);
    EXPECT_EQ(InitScript::Gems, gems + window->dailyBonusItems[0]->reward);
    // The whole list is compared, so a second message or a different one would fail as well.
    EXPECT_EQ(happened, std::vector<std::string>{"event 3"});
    EXPECT_NE(Reports().find(R"("operation":"bonus")"), std::string::npos);
    EXPECT_NE(Reports().find(R"("values":[10.0,4])"), std::string::npos) << Reports();
    EXPECT_EQ(Tiles(), "CNNNNNN");
    EXPECT_FALSE(Interactable("MenuDailyBonus/Image/Collect"));
    EXPECT_TRUE(ButtonGrey());
    // After 0.55 seconds all four gems are in the air and the window still shows; at 0.7 it is
    // gone, and a second later so are the gems.
    StepSeconds(0.55f);
    EXPECT_EQ(FlyingGems(), 4);
    EXPECT_TRUE(Shown("MenuDailyBonus"));
    StepSeconds(0.15f);
    EXPECT_FALSE(Shown("MenuDailyBonus")) << "the window goes once the last gem has set off";
    StepSeconds(1.f);
    EXPECT_EQ(FlyingGems(), 0) << "each gem goes when it lands";
}

TEST_F(DailyBonusTest, ReopenedOnTheSameDayItCountsDownOnAGreyButtonAndTheNextDayOffersDayTwo) {
    OpenWindow();
    ClickAt("MenuDailyBonus/Image/Collect");
    StepSeconds(1.f);
    // Noon plus 3:25:07 is 15:25:07, and 24:00:00 less that leaves the 08:34:53 expected on the
    // button.
    SetNow(kNoon.AddSeconds(3 * 3600 + 25 * 60 + 7));
    Reopen();
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "08:34:53");
    EXPECT_EQ(Tiles(), "CNNNNNN");
    EXPECT_FALSE(Interactable("MenuDailyBonus/Image/Collect"));
    EXPECT_TRUE(ButtonGrey());
    const int32_t gems = InitScript::Gems;
    // The handler is called directly, because a tap on the grey button would not reach it; the
    // handler itself has to refuse a second collect.
    window->OnSignClick();
    EXPECT_EQ(InitScript::Gems, gems) << "a second collect on the same day takes nothing";
    EXPECT_EQ(happened.size(), 1u);

    ClickAt("MenuDailyBonus/Image/Close");
    StepSeconds(0.5f);
    ASSERT_FALSE(Shown("MenuDailyBonus"));
    SetNow(kNoon.AddDays(1));
    Reopen();
    EXPECT_EQ(window->currentDay, 2);
    EXPECT_EQ(Tiles(), "CANNNNN");
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "COLLECT");
}

TEST_F(DailyBonusTest, TheDayOnOfferFollowsTheLastOneCollected) {
    struct Case {
        int lastDay;
        int daysAgo;
        int offered;
        const char* tiles;
    };
    // Day 6 leads to 7, and 7 wraps round to 1. Day 3 collected four days ago still leads to 4, so
    // missed days do not restart the cycle. Collected today, day 3 stays the current day and no
    // tile is on offer.
    for (const Case c : {Case{1, 1, 2, "CANNNNN"}, Case{6, 1, 7, "CCCCCCA"}, Case{7, 1, 1, "ANNNNNN"},
                         Case{3, 4, 4, "CCCANNN"}, Case{3, 0, 3, "CCCNNNN"}}) {
        OpenWindow(c.lastDay, c.daysAgo);
        EXPECT_EQ(window->currentDay, c.offered) << c.lastDay << " collected " << c.daysAgo << " days ago";
        EXPECT_EQ(Tiles(), c.tiles) << c.lastDay << " collected " << c.daysAgo << " days ago";
    }
}

TEST_F(DailyBonusTest, ADamagedDayStillShowsADayOfTheCycle) {
    // All three values lie outside the cycle of 1 to 7. The test asks for a day inside it and
    // leaves open which one.
    for (const int stored : {0, 9, -4}) {
        OpenWindow(stored, 0);
        EXPECT_GE(window->currentDay, 1) << stored;
        EXPECT_LE(window->currentDay, DailyBonusController::kDays) << stored;
    }
}

TEST_F(DailyBonusTest, AnHourOfUnlimitedLivesFillsTheLivesAndFliesAHeart) {
    // Day 6 collected yesterday puts day 7 on offer, which is the tile at index 6. The two asserts
    // stop the test if that tile is not an hour of lives.
    OpenWindow(6, 1);
    ASSERT_EQ(window->dailyBonusItems[6]->itemType, DailyRewardType::LifeTime);
    ASSERT_EQ(window->dailyBonusItems[6]->reward, 3600);
    // The lives are lowered first, so that filling them up to the cap can be seen.
    InitScript::Lifes = 1;
    ClickAt("MenuDailyBonus/Image/Collect");
    EXPECT_TRUE(InitScript::IsUnlimitedLife());
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), 3600);
    EXPECT_EQ(InitScript::Lifes, InitScript::CapOfLife);
    StepSeconds(0.2f);
    EXPECT_EQ(Children("DailyHeart(Clone)").size(), 1u);
    EXPECT_EQ(FlyingGems(), 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown("MenuDailyBonus"));
    // One second past the 3600 granted, the unlimited lives must be over.
    SetNow(now.AddSeconds(3601));
    EXPECT_FALSE(InitScript::IsUnlimitedLife());
    EXPECT_EQ(Reports().find(R"("operation":"bonus")"), std::string::npos) << "only gems are reported";
}

TEST_F(DailyBonusTest, AtMidnightTheOpenWindowOffersTheNextDay) {
    OpenWindow(2, 0);
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "12:00:00");
    // One second before midnight the day must still count as collected; at midnight exactly, the
    // next one is on offer.
    SetNow(kNoon.AddSeconds(12 * 3600 - 1));
    StepFrames(1);
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "00:00:01");
    SetNow(kNoon.AddSeconds(12 * 3600));
    // The window is not reopened here: a single frame has to be enough for it to notice the new
    // day and come alive again.
    StepFrames(1);
    EXPECT_EQ(window->currentDay, 3);
    EXPECT_EQ(Tiles(), "CCANNNN");
    EXPECT_EQ(TextOf("MenuDailyBonus/Image/Collect/Text"), "COLLECT");
    EXPECT_TRUE(Interactable("MenuDailyBonus/Image/Collect"));
}

}  // namespace
