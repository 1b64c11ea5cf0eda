// The stars of a won level flying into the star chest on the map, the chest's window and its
// opening, and the reward panel that shows what it paid.
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "meta/MenuManager.h"
#include "meta/RewardItem.h"
#include "meta/RewardPanel.h"
#include "meta/StarAnimation.h"
#include "tests/meta/RewardsTest.h"

namespace {

using engine::Prefs;

// Counts the stars in view; an empty entry in the list counts as 0.
int ShownStars() {
    int shown = 0;
    for (const auto& star : StarAnimation::instance->starList) shown += star && star->activeInHierarchy() ? 1 : 0;
    return shown;
}

TEST_F(RewardsTest, TheStarsOfAWinFlyInAndJoinTheChestAfterOnePointSixSeconds) {
    OpenMapWithStars(10);
    // The stars of a win, as the win leaves them for the map.
    Prefs::SetInt("AddStar", 3);
    EXPECT_EQ(TextOf("StarChest/Text"), "10/40");
    bool called = false;
    StarAnimation::instance->CheckNewStars([&] { called = true; });
    StepSeconds(0.25f);
    EXPECT_EQ(ShownStars(), 3);
    // 0.25 + 1.2 = 1.45 s into the flight: neither the callback nor the stored count may have
    // moved yet.
    StepSeconds(1.2f);
    EXPECT_FALSE(called);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 10);
    // Now at 1.65 s, just past the end of the flight.
    StepSeconds(0.2f);
    EXPECT_TRUE(called);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 13);
    // The fallback of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(Prefs::GetInt("AddStar", -1), 0);
    EXPECT_EQ(TextOf("StarChest/Text"), "13/40");
    EXPECT_EQ(ShownStars(), 0);
    EXPECT_TRUE(happened.empty()) << "13 stars do not open the chest";
}

TEST_F(RewardsTest, StarsWaitingShowAsManyStarsAsWereWonUpToThree) {
    struct Case {
        int waiting;
        int shown;
    };
    OpenMapWithStars(0);
    // Above three the animation shows no star at all, rather than three, yet the whole amount must
    // still reach the chest.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{6, 0}}) {
        Prefs::SetInt("AddStar", c.waiting);
        // Emptied for each case, so the chest's count afterwards equals the stars that were
        // waiting.
        Chest().starCount = 0;
        StarAnimation::instance->CheckNewStars(nullptr);
        StepSeconds(0.8f);
        EXPECT_EQ(ShownStars(), c.shown) << c.waiting << " waiting";
        // 0.8 + 0.85 = 1.65 s, enough for the flight to end before the next case starts another.
        StepSeconds(0.85f);
        EXPECT_EQ(Chest().StarCount(), c.waiting) << c.waiting << " waiting";
    }
}

TEST_F(RewardsTest, NoStarsWaitingCallsBackAtOnceAndMakesNoStars) {
    OpenMapWithStars(5);
    bool called = false;
    StarAnimation::instance->CheckNewStars([&] { called = true; });
    // No time is stepped before this check: with nothing waiting the callback has to run inside
    // CheckNewStars itself.
    EXPECT_TRUE(called);
    EXPECT_TRUE(StarAnimation::instance->starList.empty());
}

TEST_F(RewardsTest, TheThreeStarsAreMadeOnceAndUsedAgain) {
    OpenMapWithStars(0);
    StarAnimation& stars = *StarAnimation::instance;
    // Even a flight of two stars fills the list with three, as the size check at the end shows.
    stars.StartAnimation(2, nullptr);
    // A copy of the references, so the comparison below finds out whether the second flight
    // replaced an object.
    const std::vector<engine::Ref<engine::GameObject>> first = stars.starList;
    // Longer than the 1.6 s flight, so the second animation starts after the first has ended.
    StepSeconds(1.7f);
    stars.StartAnimation(3, nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(stars.starList, first);
    EXPECT_EQ(first.size(), 3u);
}

TEST_F(RewardsTest, AChestFilledByTheNewStarsSaysSoAfterTheCallback) {
    // 38 + 3 = 41 passes the target of 40, and the chest keeps the extra star until it is opened.
    OpenMapWithStars(38);
    Prefs::SetInt("AddStar", 3);
    StarAnimation::instance->CheckNewStars([&] { happened.push_back("callback"); });
    StepSeconds(1.7f);
    EXPECT_EQ(Chest().StarCount(), 41);
    // The order matters: whoever waits for the flight hears of it before the full chest is
    // announced.
    EXPECT_EQ(happened, (std::vector<std::string>{"callback", "event 5"}));
}

TEST_F(RewardsTest, AChestBelowItsTargetIsGreyAndItsButtonDoesNothing) {
    OpenMapWithStars(39);
    MenuManager::Instance->ShowStorage();
    EXPECT_EQ(TextOf("StorageWin/Image/Progress/Count"), "39/40");
    // The bar holds a fraction, 39 / 40 = 0.975, while the label above holds the plain counts.
    EXPECT_FLOAT_EQ(Part("StorageWin/Image/Progress")->GetComponent<engine::Slider>()->value(), 0.975f);
    EXPECT_EQ(TextOf("StorageWin/Image/Open/Text"), "OPEN");
    EXPECT_TRUE(Part("StorageWin/Image/Open")->GetComponent<engine::Image>()->grey());
    const engine::Color outline = Part("StorageWin/Image/Open/Text")->GetComponent<engine::Outline>()->effectColor();
    EXPECT_FLOAT_EQ(outline.r, 0.3137255f);
    const int32_t gems = InitScript::Gems;
    ClickAt("StorageWin/Image/Open");
    // Time for a wrongly started opening to show itself before the checks that nothing changed.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("StorageWin"));
    EXPECT_FALSE(Shown("RewardWin"));
    EXPECT_EQ(Chest().StarCount(), 39);
    EXPECT_EQ(InitScript::Gems, gems);
    EXPECT_TRUE(happened.empty());
    // Neither the opening nor a gem bonus may be reported for a click that did nothing.
    EXPECT_EQ(Reports().find("OpenChest"), std::string::npos) << Reports();
    EXPECT_EQ(Reports().find(R"("operation":"bonus")"), std::string::npos) << Reports();
}

// The reward icon on show and its amount.
std::string ShownReward() {
    // Names of all visible icons are joined without a separator, so two icons on show at once
    // would spoil the expected text. The amount is left out when its text is hidden.
    std::string shown;
    for (const auto& icon : RewardPanel::instance->itemList) {
        if (!icon->activeInHierarchy()) continue;
        const auto* text = icon->transform()->Find("Text")->gameObject();
        shown += icon->name() + (text->activeInHierarchy() ? " " + text->GetComponent<engine::Text>()->text() : "");
    }
    return shown;
}

TEST_F(RewardsTest, OpeningAFullChestPaysAndShowsItsFourRewardsOnePerTap) {
    OpenMapWithStars(45);
    const int32_t gems = InitScript::Gems;
    MenuManager::Instance->ShowStorage();
    EXPECT_FALSE(Part("StorageWin/Image/Open")->GetComponent<engine::Image>()->grey());
    ClickAt("StorageWin/Image/Open");
    EXPECT_FALSE(Shown("StorageWin"));
    ASSERT_TRUE(Shown("RewardWin"));
    // The gems are paid at the click, before any reward has been shown; the taps below only page
    // through what was already given.
    EXPECT_EQ(InitScript::Gems, gems + 1000);
    for (BoostType boost : {BoostType::Magic, BoostType::Fire, BoostType::Lightning})
        EXPECT_EQ(InitScript::BoostCount(boost), 5) << static_cast<int>(boost);
    // Opening takes the target off the count instead of clearing it: 45 - 40 = 5.
    EXPECT_EQ(Chest().StarCount(), 5);
    EXPECT_EQ(TextOf("StarChest/Text"), "5/40");
    EXPECT_EQ(happened, std::vector<std::string>{"event 6"});
    EXPECT_NE(Reports().find(R"("values":["OpenChest"]})"), std::string::npos) << Reports();
    // The fixed sequence number also pins the place of the bonus; one more report sent before it
    // would fail this check.
    EXPECT_NE(Reports().find(R"("operation":"bonus","seq":3,"time":"2026-03-14T12:00:00","values":[1000.0,5])"),
              std::string::npos)
        << "the opening, then its gems: " << Reports();

    // Coin, Magic, Fire and Lightning are the kinds 0, 3, 6 and 7.
    for (const char* expected : {"Item0 +1000", "Item3 +5", "Item6 +5", "Item7 +5"}) {
        // A tap during an entry's animation is ignored, so each entry gets 1.2 s to settle before
        // it is read and tapped away.
        StepSeconds(1.2f);
        EXPECT_EQ(ShownReward(), expected);
        ClickAt("RewardWin");
    }
    // The last tap starts the closing, which ends between 1.5 and 1.7 s later.
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("RewardWin"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("RewardWin"));

    // Opened again, the window must show the five stars left and not the full bar it had before.
    MenuManager::Instance->ShowStorage();
    EXPECT_EQ(TextOf("StorageWin/Image/Progress/Count"), "5/40");
    EXPECT_TRUE(Part("StorageWin/Image/Open")->GetComponent<engine::Image>()->grey());
}

TEST_F(RewardsTest, EightyStarsOpenTheChestTwice) {
    OpenMapWithStars(80);
    // Stars left after each opening: 80 - 40 = 40, which is still enough for a second one, then 0.
    for (int32_t left : {40, 0}) {
        MenuManager::Instance->ShowStorage();
        ClickAt("StorageWin/Image/Open");
        EXPECT_EQ(Chest().StarCount(), left);
        // One tap for each of the chest's four rewards, each after a second for its animation.
        for (int tap = 0; tap < 4; ++tap) {
            StepSeconds(1.f);
            ClickAt("RewardWin");
        }
        // Lets the reward window close before the storage window is shown again.
        StepSeconds(1.7f);
    }
    // Two openings at five each.
    EXPECT_EQ(InitScript::BoostCount(BoostType::Fire), 10);
}

TEST_F(RewardsTest, AStaleFullBarPaysNothingWhenTheStarsAreGone) {
    OpenMapWithStars(40);
    MenuManager::Instance->ShowStorage();
    // Changed behind the window's back: the bar was drawn at 40/40 and still looks full, so the
    // click has to check the count itself.
    Chest().starCount = 12;
    const int32_t gems = InitScript::Gems;
    engine::logging::Capture log;
    ClickAt("StorageWin/Image/Open");
    EXPECT_EQ(InitScript::Gems, gems);
    EXPECT_EQ(Chest().StarCount(), 12);
    EXPECT_FALSE(Shown("RewardWin"));
    // The error line names the count found at the click, 12.
    EXPECT_TRUE(log.Contains("拥有星星个数：12", engine::LogLevel::Error));
    // The refused click also redraws the bar from the real count.
    EXPECT_EQ(TextOf("StorageWin/Image/Progress/Count"), "12/40");
}

// The reward panel shown on its own, with one entry or several.
class RewardPanelTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        OpenMap();
        MenuManager::Instance->ShowReward();
        panel = RewardPanel::instance.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // panel without checking it.
        ASSERT_NE(panel, nullptr);
    }
    // Each run of the panel's closing callback raises calls, which shows both a missing and a
    // repeated one.
    void Show(std::vector<RewardItem> list) {
        panel->ShowReward(std::move(list), [this] { ++calls; });
    }
    RewardPanel* panel = nullptr;
    int calls = 0;
};

TEST_F(RewardPanelTest, OneEntryClosesAboutOnePointSixSecondsAfterItsTap) {
    Show({RewardItem(RewardItemType::Life, 1)});
    StepSeconds(1.f);
    EXPECT_EQ(ShownReward(), "Item1 +1");
    ClickAt("RewardWin");
    // The second tap falls into the closing time that the first one began.
    ClickAt("RewardWin");
    StepSeconds(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Shown("RewardWin"));
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1) << "a second tap while closing calls back only once";
    EXPECT_FALSE(Shown("RewardWin"));
}

TEST_F(RewardPanelTest, TapsWhileAnEntryAnimatesAreIgnored) {
    Show({RewardItem(RewardItemType::Coin, 30), RewardItem(RewardItemType::Aim, 2)});
    StepSeconds(0.5f);
    // Half a second in, the first entry is still animating; if this tap counted, the coins would
    // be gone at the check below.
    ClickAt("RewardWin");
    StepSeconds(0.5f);
    EXPECT_EQ(ShownReward(), "Item0 +30");
    EXPECT_EQ(RewardPanel::instance->dragonArmatureComp->lastAnimationName(), "feixing");
    ClickAt("RewardWin");
    StepSeconds(0.1f);
    // Only 0.1 s after the accepted tap. If it counted, it would move past the second and last
    // entry, and the Aim reward would not be on show below.
    ClickAt("RewardWin");
    StepSeconds(0.8f);
    EXPECT_EQ(ShownReward(), "Item8 +2");
    EXPECT_EQ(calls, 0);
}

TEST_F(RewardPanelTest, AKindWithoutAnIconIsSkippedWithAnErrorLine) {
    // Leaves icons for kinds 0 and 1 only, so kind 9 lies past the end of the list.
    panel->itemList.resize(2);
    engine::logging::Capture log;
    Show({RewardItem(RewardItemType::Switch, 1)});
    StepSeconds(1.f);
    EXPECT_TRUE(log.Contains("no icon for reward kind 9", engine::LogLevel::Error));
    // The entry without an icon still takes its tap, and the list still ends with the callback, so
    // the player is not stuck in the window.
    ClickAt("RewardWin");
    StepSeconds(1.7f);
    EXPECT_EQ(calls, 1);
}

TEST(RewardItemTest, AmountsAreWrittenWithAPlusAndUnlimitedLivesInWholeMinutes) {
    struct Case {
        RewardItemType type;
        int32_t amount;
        const char* text;
    };
    // LifeTime amounts are seconds, and the rest of a minute is dropped: 90 / 60 gives 1. Other
    // kinds show the amount as it is.
    for (const Case c : {Case{RewardItemType::LifeTime, 3600, "+60min"}, Case{RewardItemType::LifeTime, 1800, "+30min"},
                         Case{RewardItemType::LifeTime, 90, "+1min"}, Case{RewardItemType::Coin, 5, "+5"},
                         Case{RewardItemType::Lightning, 12, "+12"}}) {
        EXPECT_EQ(RewardItem(c.type, c.amount).count, c.text) << c.amount;
    }
}

}  // namespace

namespace {

// Arriving on the map after a win with three new stars: the map itself flies them into the chest.
TEST_F(RewardsTest, TheMapFliesTheStarsOfTheLastWinOnArrival) {
    // Set before the map opens, since here no test code calls CheckNewStars: the map has to find
    // the waiting stars by itself.
    Prefs::SetInt("AddStar", 3);
    OpenMapWithStars(10);
    StepSeconds(1.8f);
    EXPECT_EQ(Prefs::GetInt("StarCount"), 13);
    EXPECT_EQ(Prefs::GetInt("AddStar", -1), 0);
}

}  // namespace
