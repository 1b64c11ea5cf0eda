#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "platform/ads/AdLayer.h"
#include "tests/services/AdsTest.h"

namespace {

using engine::Prefs;

TEST_F(AdsTest, AFreshStoreCountsTheFirstDayAndTheFirstLaunch) {
    Launch();
    EXPECT_EQ(Prefs::GetInt("OnlineDay"), 1);
    EXPECT_EQ(manager->onlineDay, 1);
    EXPECT_EQ(Prefs::GetInt("LaunchCount"), 1);
    EXPECT_EQ(manager->launchCountToday, 1);
    EXPECT_GE(manager->randomCount, 2);
    EXPECT_LE(manager->randomCount, 4);
    EXPECT_EQ(AdMobManager::instance.Get(), manager);
}

// The gap count and the play time live on through a restart on the same day; the first start on the
// next day clears them and counts a second day. Launches are never reset.
TEST_F(AdsTest, TheDailyCountersLastTheDayAndLaunchesAreCountedAlways) {
    Launch()->finishedLevelCount = 3;
    Quit();
    Launch();
    EXPECT_EQ(manager->finishedLevelCount, 3);
    EXPECT_GE(manager->onlineTimeTody, 2 * AdMobManager::kFirstLoadDelay);
    EXPECT_EQ(manager->onlineDay, 1);
    EXPECT_EQ(Prefs::GetInt("LaunchCount"), 2);
    Quit();

    engine::Clock::SetNowForTests(kToday.AddDays(1));
    Launch();
    EXPECT_EQ(manager->finishedLevelCount, 0);
    EXPECT_EQ(manager->onlineDay, 2);
    EXPECT_EQ(Prefs::GetInt("OnlineDay"), 2);
    EXPECT_EQ(Prefs::GetInt("LaunchCount"), 3);
}

// The counters reach the store every 300th frame, not only when the game closes.
TEST_F(AdsTest, TheDailyCountersAreSavedEvery300Frames) {
    Launch()->finishedLevelCount = 5;
    StepFrames(AdMobManager::kSaveEveryFrames - manager->counter % AdMobManager::kSaveEveryFrames - 1);
    EXPECT_NE(Prefs::GetInt("FinishedLevel"), 5);
    StepFrames(1);
    EXPECT_EQ(Prefs::GetInt("FinishedLevel"), 5);
    EXPECT_EQ(Prefs::GetString("OnlineDate"), "2026-05-01");
}

// A run of finished levels: the progress scan's result (the levels from 2 up with stars), the gap, the
// network's script, the levels finished in turn; then the interstitials shown, the count left and the
// attempts that found none ready.
struct LevelRun {
    const char* name;
    int progress;
    int randomCount;
    AdScript script;
    std::vector<int> levels;
    int shown;
    int countAfter;
    int notReady;
};

void PrintTo(const LevelRun& run, std::ostream* out) {
    *out << run.name;
}

class InterstitialAfterLevels : public AdsTest, public ::testing::WithParamInterface<LevelRun> {};

TEST_P(InterstitialAfterLevels, FollowTheGapAndTheForcedLevels) {
    const LevelRun& run = GetParam();
    GiveStars(run.progress);
    Script(run.script);
    Launch()->randomCount = run.randomCount;
    engine::logging::Capture log;
    for (int level : run.levels) {
        Prefs::SetInt("CurrentLevel", level);
        manager->OnLevelFinished();
        StepSeconds(3 * kLoadSeconds);
    }
    EXPECT_EQ(InterstitialsShown(), run.shown);
    EXPECT_EQ(manager->finishedLevelCount, run.countAfter);
    int notReady = 0;
    for (const engine::LogEntry& entry : log.entries())
        notReady += entry.message == "广告未就绪" ? 1 : 0;
    EXPECT_EQ(notReady, run.notReady);
}

const LevelRun kLevelRuns[] = {
    {"BelowLevel8NothingCountsButLevel7IsForced", 1, 2, AdScript::Ready, {1, 2, 3, 4, 5, 6, 7}, 1, 0, 0},
    {"TheThirdCountedLevelShowsOneAndResets", 9, 3, AdScript::Ready, {10, 11, 12}, 1, 0, 0},
    {"WithNoneReadyEveryLaterLevelTriesAgain", 9, 3, AdScript::None, {10, 11, 12, 13, 14}, 0, 5, 3},
    {"AForcedLevelLeavesTheCount", 9, 3, AdScript::Ready, {10, 15}, 1, 2, 0},
    {"AForcedLevelWithNoneReadyAlsoLeavesIt", 9, 3, AdScript::Fail, {10, 15}, 0, 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Runs, InterstitialAfterLevels, ::testing::ValuesIn(kLevelRuns),
                         [](const ::testing::TestParamInfo<LevelRun>& run) { return std::string(run.param.name); });

// After an interstitial the gap is drawn again, from 2 to 4.
TEST_F(AdsTest, AShownGapIsDrawnAgain) {
    GiveStars(9);
    Launch();
    for (int round = 0; round < 20; ++round) {
        manager->finishedLevelCount = manager->randomCount - 1;
        Prefs::SetInt("CurrentLevel", 10);
        manager->OnLevelFinished();
        ASSERT_EQ(manager->finishedLevelCount, 0);
        ASSERT_GE(manager->randomCount, 2);
        ASSERT_LE(manager->randomCount, 4);
        StepSeconds(3 * kLoadSeconds);
    }
    EXPECT_EQ(InterstitialsShown(), 20);
}

// A rewarded video by the network's script: whether one was ready, how many times the reward ran, and
// whether the reward is still stored (only when no video could be shown for it).
struct RewardedRun {
    const char* name;
    AdScript script;
    bool ready;
    int rewards;
    bool rewardKept;
};

void PrintTo(const RewardedRun& run, std::ostream* out) {
    *out << run.name;
}

class RewardedVideo : public AdsTest, public ::testing::WithParamInterface<RewardedRun> {};

TEST_P(RewardedVideo, PaysOnlyAVideoWatchedToTheEndAndOnlyOnce) {
    Script(GetParam().script);
    Launch();
    EXPECT_EQ(manager->AdsReady(), GetParam().ready);
    int rewards = 0;
    manager->PlayRewardAD([&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 0);  // never inside the show call
    StepFrames(3);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(static_cast<bool>(manager->RewardAction), GetParam().rewardKept);
}

const RewardedRun kRewardedRuns[] = {
    {"Completed", AdScript::Ready, true, 1, false},
    {"Skipped", AdScript::Skip, true, 0, false},
    {"CompletedTwice", AdScript::Duplicate, true, 1, false},
    {"NoneReady", AdScript::None, false, 0, true},
    {"LoadFailed", AdScript::Fail, false, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Scripts, RewardedVideo, ::testing::ValuesIn(kRewardedRuns),
                         [](const ::testing::TestParamInfo<RewardedRun>& run) { return std::string(run.param.name); });

// A "completed" for a video this manager did not show pays nothing, even with a reward stored.
TEST_F(AdsTest, ACompletionWithoutAVideoShownPaysNothing) {
    Script(AdScript::None);
    Launch();
    int rewards = 0;
    manager->PlayRewardAD([&rewards] { ++rewards; });
    ASSERT_TRUE(manager->RewardAction);
    engine::logging::Capture log;
    AdLayer::Current().RewardedCompleted.Invoke(OfflineAdLayer::kNetwork, {AdFormat::Rewarded, "unit"});
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("The rewarded ad has completed, this is when you should reward the user. "
                             "Network: OfflineAds, Placement: unit"));
}

// A watched video asks for the next one, so the following offer finds a video again.
TEST_F(AdsTest, AWatchedVideoLoadsTheNext) {
    Launch();
    int rewards = 0;
    manager->PlayRewardAD([&rewards] { ++rewards; });
    StepFrames(2);
    EXPECT_FALSE(manager->AdsReady());
    StepSeconds(2 * kLoadSeconds);
    EXPECT_TRUE(manager->AdsReady());
    manager->PlayRewardAD([&rewards] { ++rewards; });
    StepFrames(2);
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, TheBannerShowsAtTheBottomOnlyWhenAsked) {
    Launch();
    EXPECT_FALSE(manager->bannerPlayed);
    engine::logging::Capture log;
    manager->PlayBannerAD();
    EXPECT_TRUE(manager->bannerPlayed);
    EXPECT_TRUE(log.Contains("show banner ad============="));
}

TEST_F(AdsTest, ASecondManagerRemovesItselfAndCountsNoLaunch) {
    Launch();
    engine::GameObject::Create("Second")->AddComponent<AdMobManager>();
    StepFrames(1);
    EXPECT_EQ(AdMobManager::instance.Get(), manager);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdMobManager>().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("LaunchCount"), 1);
}

}  // namespace
