/*
 * Runs the reward actions of a RewardedVideo component on the map's opened life shop, then reads
 * the result from the gem and life counters, the icon shown in the reward panel and the visibility
 * of the shop. The reward tests let one second pass first, as the panel is animated. The callback
 * test needs no time to pass and checks the event and the log.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "meta/RewardPanel.h"
#include "meta/RewardedVideo.h"
#include "tests/meta/RewardsTest.h"

namespace {

// The reward actions for a window's buttons, bound on the map's life shop.
class RewardedVideoTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Stored before OpenMap, so the map starts with a login already dated today.
        engine::Prefs::SetString("LoginDate", now.ToDateString());
        OpenMap();
        Part("MenuLifeShop")->SetActive(true);
        actions = Part("MenuLifeShop/Image")->AddComponent<RewardedVideo>();
    }

    // The reward icon on show: its kind's number and its amount.
    static std::string ShownReward() {
        // The position in itemList is the kind's number, so coins worth 50 read "0 +50"; the first
        // active icon wins.
        for (size_t kind = 0; kind < RewardPanel::instance->itemList.size(); ++kind) {
            const engine::GameObject* icon = RewardPanel::instance->itemList[kind].Get();
            if (icon->activeInHierarchy()) return std::to_string(kind) + " " + TextOf("RewardWin/" + icon->name() + "/Text");
        }
        return "none";
    }

    RewardedVideo* actions = nullptr;
};

TEST_F(RewardedVideoTest, GetCoinsShowsTheGemsAddsThemAndClosesTheWindowThatOfferedThem) {
    const int gems = InitScript::Gems;
    actions->GetCoins(50);
    StepSeconds(1.f);
    EXPECT_EQ(InitScript::Gems, gems + 50);
    EXPECT_EQ(ShownReward(), "0 +50");
    EXPECT_FALSE(Shown("MenuLifeShop"));
}

TEST_F(RewardedVideoTest, GetLifesShowsALifeButGivesNoneAndClosesTheLifeShop) {
    const int lifes = InitScript::Lifes;
    actions->GetLifes();
    StepSeconds(1.f);
    EXPECT_EQ(InitScript::Lifes, lifes);
    EXPECT_EQ(ShownReward(), "1 +1");
    EXPECT_FALSE(Shown("MenuLifeShop"));
}

TEST_F(RewardedVideoTest, AFinishedVideoFiresTheWatchedEventWithOneAndTheZoneCallbacksOnlyLog) {
    std::vector<int32_t> heard;
    actions->videoWatchedEvent.Add(RewardedVideo::VideoWatchedEvent::Handler::FromCallable([&heard](int32_t value) { heard.push_back(value); }));
    engine::logging::Capture log;
    actions->onRewardedVideoFinished(30, "gems");
    actions->onRewardedVideoLoaded();
    actions->onRewardedVideoFailedToLoad();
    actions->onRewardedVideoShown();
    actions->onRewardedVideoClosed();
    // The watched event carries 1, not the 30 of the finished callback, and the four callbacks
    // after it add nothing to the list.
    EXPECT_EQ(heard, std::vector<int32_t>{1});
    for (const char* line : {"Reward: 30 gems", "Video loaded", "Video failed", "Video shown", "Video closed"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(actions->GetRewardedAdsReady());
}

}  // namespace
