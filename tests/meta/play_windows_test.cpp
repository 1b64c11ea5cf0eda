// The windows of a level in the play scene, from the target banner to the win window, the fail
// offer, the retry window and the pause window, pressed as a player presses them.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "field/LevelData.h"
#include "meta/AnimationManager.h"
#include "meta/LevelsMap.h"
#include "meta/MenuComplete.h"
#include "meta/PreFailedBanner.h"
#include "platform/ads/OfflineAdLayer.h"
#include "services/AdMobManager.h"
#include "play/mainscript.h"
#include "tests/meta/WindowsTest.h"

namespace {

using engine::Prefs;

TEST_F(WindowsTest, TheTargetBannerLastsOnePointEightSecondsThenPlayStarts) {
    StartLevel(3);
    ASSERT_TRUE(Shown("PrePlayBanner"));
    EXPECT_TRUE(Shown("PrePlayBanner/Target1")) << "level 3 clears the top";
    EXPECT_FALSE(Shown("PrePlayBanner/Target0"));
    // The two steps bracket the 1.8 seconds: at 1.7 the banner still stands, and at 1.85 play has
    // begun.
    StepSeconds(1.7f);
    EXPECT_EQ(Status(), GameState::PrePlayBanner);
    StepSeconds(0.15f);
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_FALSE(Shown("PrePlayBanner"));
    // A level that clears the top shows the score panel in play and hides the target panel; the
    // pet level in the next test does the reverse.
    EXPECT_TRUE(Shown("ScoreBg"));
    EXPECT_FALSE(Shown("Target"));
}

TEST_F(WindowsTest, ABannerTappedAwayIsNotClosedAgainByItsTimer) {
    StartLevel(2);
    EXPECT_TRUE(Shown("PrePlayBanner/Target0")) << "level 2 rescues pets";
    // The tap starts play early, while the banner's 1.8 second timer has not yet run out.
    ClickAt("PrePlayBanner/Image");
    ASSERT_EQ(Status(), GameState::Playing);
    EXPECT_TRUE(Shown("Target"));
    EXPECT_FALSE(Shown("ScoreBg"));
    // Pause makes a late timer visible: if it still closed the banner, it would put Playing over
    // this status during the next 2 seconds.
    SetStatus(GameState::Pause);
    StepSeconds(2.0f);
    EXPECT_EQ(Status(), GameState::Pause) << "the timer found the banner closed";
}

// A won level: the reward is paid, the stars show half a second apart and the score counts up to
// itself; Next leaves through the loading screen for the map.
TEST_F(WindowsTest, AWonLevelShowsItsStarsScoreAndRewardThenNextGoesToTheMap) {
    PlayUntilPlaying(1);
    ASSERT_EQ(InitScript::Gems, 20) << "a fresh store's gems";
    // The result is set by hand, so the level need not be played out to earn its three stars.
    mainscript::Instance()->stars = 3;
    LevelData::LimitAmount(0);
    SetStatus(GameState::WinProccess);
    ASSERT_TRUE(StepUntil([] { return Shown("MenuComplete"); }, 15.0f));
    EXPECT_EQ(TextOf("MenuComplete/Image/CoinReward/Text"), "+5");
    // The reward of 5 on top of 20 must be both in memory and in the stored preferences by the
    // time the window shows.
    EXPECT_EQ(InitScript::Gems, 25);
    EXPECT_EQ(Prefs::GetInt("Gems"), 25);

    std::vector<float> starTimes;
    const int score = mainscript::Score();
    ASSERT_GT(score, 50);
    // Runs until the count-up reaches the score, with 300 frames as the cap. The three stars must
    // have shown by then, which the size check after the loop confirms.
    for (int frame = 0; frame < 300 && TextOf("MenuComplete/Image/Score") != std::to_string(score); ++frame) {
        // Starts at the first star not yet seen and notes the time at which it first shows. Stars
        // that came up in the same frame would get equal times and fail the gap checks below.
        for (size_t i = starTimes.size(); i < 3 && Shown("MenuComplete/Image/Stars/Star" + std::to_string(i + 1)); ++i)
            starTimes.push_back(engine::Time::time());
        StepFrames(1);
    }
    EXPECT_EQ(TextOf("MenuComplete/Image/Score"), std::to_string(score));
    ASSERT_EQ(starTimes.size(), 3u);
    // The tolerance allows for a star being noticed only at a whole frame.
    EXPECT_NEAR(starTimes[1] - starTimes[0], 0.5f, 0.02f);
    EXPECT_NEAR(starTimes[2] - starTimes[1], 0.5f, 0.02f);
    for (const char* hit : {"hit1", "hit2", "hit3"})
        EXPECT_EQ(engine::AudioOutput::recorder()->Count(hit), 1) << "each star with its own hit: " << hit;

    ClickAt("MenuComplete/Image/Next");
    EXPECT_TRUE(engine::GameObject::Find("CanvasLoading/Loading")) << "the loading screen shows";
    ASSERT_TRUE(WaitForScene("map"));
    // Gives the map's arrival time to settle the win, so that a second reward or a charged life
    // would show in the checks below.
    StepSeconds(0.5f);
    EXPECT_EQ(InitScript::Gems, 25);
    EXPECT_EQ(InitScript::Lifes, 5) << "a won level costs no life";
    EXPECT_EQ(Prefs::GetInt("Won"), 0);
    EXPECT_EQ(Prefs::GetInt("SpendLife"), 0);
    EXPECT_FALSE(LevelsMap::IsLevelLocked(2)) << "level 2 is open";
}

// The count-up steps by a fiftieth of the score, and never by 0, so that every score ends on itself
// (1234: 0, 24, ... 1224, then 1234).
TEST_F(WindowsTest, TheScoreCountUpEndsOnTheExactScore) {
    struct Case {
        int score;
        int values;  // distinct values shown on the way, the last one included
    };
    // A score of 0 shows one value. For 37 a fiftieth rounds down to 0, so the step is 1 and 0 to
    // 37 makes 38 values; 50 also steps by 1 and makes 51. For 1234 the step is 24: 0 to 1224
    // makes 52 values, and the exact score is the last of 53.
    for (const Case& c : {Case{0, 1}, Case{37, 38}, Case{50, 51}, Case{1234, 53}}) {
        SCOPED_TRACE(c.score);
        PlayUntilPlaying(1);
        mainscript::Score(c.score);
        mainscript::Instance()->stars = 0;
        // Goes directly to the win window and skips the win process, which could change the score
        // set above.
        SetStatus(GameState::WinMenu);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 200; ++frame) {
            const std::string text = TextOf("MenuComplete/Image/Score");
            // Notes a text only when it differs from the last one, so the frames after the
            // count-up has ended add nothing to the number of values.
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            StepFrames(1);
        }
        EXPECT_EQ(shown.back(), std::to_string(c.score));
        EXPECT_EQ(static_cast<int>(shown.size()), c.values);
        EXPECT_FALSE(Shown("MenuComplete/Image/Stars/Star1"));
    }
}

// Starts from a network that has no video to offer; a test that needs one configures the ad layer
// again before it loads its level.
class FailOfferTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        OfflineAdLayer::Configure({.script = AdScript::None});
    }

    // Brings level 1 to the fail offer by taking its moves away. The offer opens some time after
    // the status is set, hence the wait. A failed ASSERT here ends the helper but not the calling
    // test.
    void OutOfMoves() {
        PlayUntilPlaying(1);
        LevelData::LimitAmount(0);
        SetStatus(GameState::OutOfMoves);
        ASSERT_TRUE(StepUntil([] { return Shown("PreFailedBanner"); }, 3.0f));
    }
};

TEST_F(FailOfferTest, WithoutAReadyVideoTheWatchButtonIsGreyAndTheGemContinueGivesFiveMoves) {
    OutOfMoves();
    EXPECT_FALSE(Interactable("PreFailedBanner/Image/Button1/Watch"));
    EXPECT_TRUE(Part("PreFailedBanner/Image/Button1/Watch")->GetComponent<engine::Image>()->grey());
    EXPECT_TRUE(Part("PreFailedBanner/Image/Button1/Watch/Video")->GetComponent<engine::Image>()->grey());
    // The press lands on a button that is not interactable, so the offer must stay open.
    ClickAt("PreFailedBanner/Image/Button1/Watch");
    EXPECT_TRUE(Shown("PreFailedBanner")) << "a grey watch button takes no press";

    InitScript::Instance->SetGems(100);
    ClickAt("PreFailedBanner/Image/Button1/Continue");
    // The continue costs 30 gems: 100 becomes 70, and the moves go from 0 to 5.
    EXPECT_EQ(InitScript::Gems, 70);
    EXPECT_EQ(engine::AudioOutput::recorder()->Count("buyLife"), 1);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 5.0f);
    EXPECT_FALSE(Shown("PreFailedBanner"));
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    // Play resumes one second after the offer closes: at 0.95 it still waits, and at 1.05 it is on
    // again.
    StepSeconds(0.95f);
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    StepSeconds(0.1f);
    EXPECT_EQ(Status(), GameState::Playing);
}

// A rewarded video watched to its end pays three moves, once even when the network reports its end
// twice, and play goes on; a skipped one pays nothing and the offer stays. (Headless, the network's
// placeholder closes at once, watched or skipped by its script.)
TEST_F(FailOfferTest, AWatchedVideoGivesThreeMovesOnceAndASkippedOneNothing) {
    for (const AdScript script : {AdScript::Ready, AdScript::Duplicate, AdScript::Skip}) {
        const bool watched = script != AdScript::Skip;
        SCOPED_TRACE(watched ? (script == AdScript::Duplicate ? "reported twice" : "watched") : "skipped");
        OfflineAdLayer::Configure({.script = script, .loadSeconds = 0.1f});
        PlayUntilPlaying(1);
        // The video has to be ready before the offer opens, because the watch button is checked as
        // soon as the offer shows.
        ASSERT_TRUE(StepUntil([] { return AdMobManager::instance && AdMobManager::instance->AdsReady(); }, 8.0f));
        LevelData::LimitAmount(0);
        SetStatus(GameState::OutOfMoves);
        ASSERT_TRUE(StepUntil([] { return Shown("PreFailedBanner"); }, 3.0f));
        EXPECT_TRUE(Interactable("PreFailedBanner/Image/Button1/Watch"));
        EXPECT_FALSE(Part("PreFailedBanner/Image/Button1/Watch")->GetComponent<engine::Image>()->grey());

        ClickAt("PreFailedBanner/Image/Button1/Watch");
        // A few frames let the placeholder close and its report reach the offer.
        StepFrames(3);
        // A second report that also paid would leave 6 moves here instead of 3.
        EXPECT_FLOAT_EQ(LevelData::LimitAmount(), watched ? 3.0f : 0.0f);
        EXPECT_EQ(Shown("PreFailedBanner"), !watched);
        EXPECT_EQ(mainscript::Instance()->videoPlayCount, watched ? 1 : 0);
        if (watched) {
            EXPECT_EQ(Status(), GameState::WaitAfterClose);
            EXPECT_TRUE(StepUntil([] { return Status() == GameState::Playing; }, 1.1f));
        }
    }
}

TEST_F(FailOfferTest, WithoutTheGemsTheContinueIsRefused) {
    OutOfMoves();
    // One gem short of the price of 30, the closest amount that must be refused.
    InitScript::Instance->SetGems(29);
    ClickAt("PreFailedBanner/Image/Button1/Continue");
    EXPECT_TRUE(Shown("PreFailedBanner"));
    EXPECT_EQ(InitScript::Gems, 29);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0.0f);
}

// A video pays its three moves only when the offer asked for it, once; the second video takes the
// watch button away.
TEST_F(FailOfferTest, AVideoPaysOnlyOnceForTheVideoAskedFor) {
    OutOfMoves();
    auto* offer = Part("PreFailedBanner")->GetComponent<PreFailedBanner>();
    // A completion that no press on the watch button asked for must pay nothing.
    offer->OnVideoCompleted();
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 0.0f) << "no video was shown";

    offer->btnWatch->SetInteractable(true);  // as with a video ready
    offer->OnWatchClick();
    offer->OnVideoCompleted();
    // The first report uses up the request, so this one pays nothing: the moves stay at 3 and the
    // count of videos at 1.
    offer->OnVideoCompleted();
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 3.0f);
    EXPECT_EQ(mainscript::Instance()->videoPlayCount, 1);
    EXPECT_FALSE(Shown("PreFailedBanner"));
    // Reads the button's own flag, since the banner that holds it is closed at this point.
    EXPECT_TRUE(offer->btnWatch->gameObject()->activeSelf());

    // Opens the offer again in the same level. The count of videos carries over, so the next one
    // is the second and removes the button.
    SetStatus(GameState::PreFailed);
    offer->btnWatch->SetInteractable(true);
    offer->OnWatchClick();
    offer->OnVideoCompleted();
    EXPECT_EQ(mainscript::Instance()->videoPlayCount, 2);
    EXPECT_FALSE(offer->btnWatch->gameObject()->activeSelf());
    SetStatus(GameState::PreFailed);
    // With the watch button spent, the reopened offer shows its second button group in place of
    // the first.
    EXPECT_FALSE(Shown("PreFailedBanner/Image/Button1"));
    EXPECT_TRUE(Shown("PreFailedBanner/Image/Button2"));
}

TEST_F(FailOfferTest, DecliningShowsTheGameOverAndRetryWindowsAndClosingLeavesForTheMap) {
    OutOfMoves();
    int leadboardCalls = 0;
    MenuManager::OnMenuLeadboard = [&leadboardCalls] { ++leadboardCalls; };
    ClickAt("PreFailedBanner/Image/Close");
    EXPECT_EQ(leadboardCalls, 2) << "once for each window";
    EXPECT_FALSE(Shown("PreFailedBanner"));
    EXPECT_TRUE(Shown("MenuGameOver"));
    ASSERT_TRUE(Shown("MenuPlay"));
    EXPECT_EQ(Status(), GameState::GameOver) << "the outer status is stored last";
    // The same window serves as the pre-play window on the map. After a loss it offers a retry and
    // shows the heart and the fail sign instead of the stars and the win sign.
    EXPECT_EQ(TextOf("MenuPlay/Image/Play/Text"), "RETRY");
    EXPECT_TRUE(Shown("MenuPlay/Image/Heart"));
    EXPECT_TRUE(Shown("MenuPlay/Image/Fail"));
    EXPECT_FALSE(Shown("MenuPlay/Image/Stars"));
    EXPECT_FALSE(Shown("MenuPlay/Image/Win"));

    ClickAt("MenuPlay/Image/Close");
    EXPECT_TRUE(engine::GameObject::Find("CanvasLoading/Loading"));
    ASSERT_TRUE(WaitForScene("map"));
    StepSeconds(0.5f);
    EXPECT_EQ(InitScript::Lifes, 4) << "the lost level's life is charged on the map";
}

TEST_F(FailOfferTest, RetryPlaysTheLevelAgain) {
    OutOfMoves();
    ClickAt("PreFailedBanner/Image/Close");
    // Keeps hold of the old scene's GameEvent; the Ref turns false when that scene is torn down.
    const engine::Ref<GameEvent> before = GameEvent::Instance;
    ClickAt("MenuPlay/Image/Play");
    EXPECT_TRUE(engine::GameObject::Find("CanvasLoading/Loading"));
    // The old and the new scene are both named "game", so the name cannot tell that a reload took
    // place. The old GameEvent must be gone and a new one must exist.
    ASSERT_TRUE(StepUntil([before] { return !before && GameEvent::Instance; }, 2.0f)) << "a new play scene";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "game");
    EXPECT_TRUE(StepUntil([] { return Status() == GameState::PrePlayBanner; }, 10.0f));
}

TEST_F(WindowsTest, PauseIsRefusedWhileAShotARresultOrTheBannerIsUnderWay) {
    PlayUntilPlaying(1);
    auto* pause = Part("PauseButton")->GetComponent<AnimationManager>();
    for (GameState busy : {GameState::WaitForPopup, GameState::OutOfMoves, GameState::BlockedGame,
                           GameState::WinProccess, GameState::PrePlayBanner}) {
        SCOPED_TRACE(static_cast<int>(busy));
        // Writes the field itself rather than calling SetStatus, so the status changes without the
        // windows and timed steps that a real change would set off.
        GameEvent::Instance->gameStatus = busy;
        pause->Pause();
        EXPECT_EQ(Status(), busy);
        EXPECT_FALSE(Shown("MenuPause"));
    }
}

TEST_F(WindowsTest, PauseOpensItsWindowAndEveryWayOutResumesPlayASecondLater) {
    PlayUntilPlaying(1);
    ClickAt("PauseButton/Button");
    ASSERT_TRUE(Shown("MenuPause"));
    ClickAt("MenuPause/Image/Resume");
    EXPECT_FALSE(Shown("MenuPause"));
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    // Just past the one second wait, as after the fail offer.
    StepSeconds(1.05f);
    EXPECT_EQ(Status(), GameState::Playing);

    ClickAt("PauseButton/Button");
    // Exit closes the pause window like Resume does, with the same wait before play, but also
    // opens the confirmation on top.
    ClickAt("MenuPause/Image/Exit");
    EXPECT_FALSE(Shown("MenuPause"));
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    ASSERT_TRUE(Shown("MenuQuit")) << "the leave-level confirmation";
    ClickAt("MenuQuit/Image/Leave");
    ASSERT_TRUE(WaitForScene("map"));
}

// Leaving the play scene while the pause window is open closes the window with the scene; nothing is
// left to resume, and nothing complains.
TEST_F(WindowsTest, ThePlaySceneEndsQuietlyUnderAnOpenPauseWindow) {
    PlayUntilPlaying(1);
    ClickAt("PauseButton/Button");
    ASSERT_TRUE(Shown("MenuPause"));
    // Capturing starts after the window has opened, so the count covers the scene change and not
    // the steps before it.
    engine::logging::Capture log;
    engine::SceneManager::LoadScene("map");
    ASSERT_TRUE(WaitForScene("map"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
