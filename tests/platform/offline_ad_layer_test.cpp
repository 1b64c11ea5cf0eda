/*
 * Drives the offline advertisement layer through stepped time and checks when each kind becomes
 * ready and which outcomes the game hears. The fixture scripts the layer, subscribes to its three
 * outcome events and gathers them as text in one list, which the tests compare. Loading always
 * comes first: a show uses up what is ready, and its outcome arrives a frame later. Most tests run
 * headless, where a show closes by itself; the last one opens the window placeholder and presses
 * its buttons.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdLayer.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/OfflineAdLayer.h"
#include "tests/support/EngineTest.h"

namespace {

// Seconds a scripted load takes. Waits are set around it: kLoad - 0.1 is 0.4 s, still loading, and
// 0.15 s more makes 0.55 s, just past the end.
constexpr float kLoad = 0.5f;

// The offline network with every outcome noted as it reaches the game ("completed RewardedVideo").
class OfflineAdLayerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Configure(AdScript::Ready);
        // Pointers to the event members let one loop subscribe to all three. A rewarded video can
        // end in two ways, an interstitial only by closing.
        for (auto [outcome, name] : {std::pair{&AdLayer::RewardedCompleted, "completed"},
                                     std::pair{&AdLayer::RewardedSkipped, "skipped"},
                                     std::pair{&AdLayer::InterstitialCompleted, "closed"}}) {
            (layer().*outcome)
                .Add(AdLayer::Outcome::Handler::FromCallable(
                    [this, name = std::string(name)](const std::string& network, const AdPlacement& placement) {
                        outcomes.push_back(name + " " + network + " " + placement.ToString());
                    }));
        }
    }

    static void Configure(AdScript script) {
        OfflineAdLayer::Configure({.script = script, .loadSeconds = kLoad, .closeAfterSeconds = 2.0f});
    }
    static AdLayer& layer() { return AdLayer::Current(); }

    // Both kinds ready: initialised, a rewarded video asked for, their loads done.
    void LoadBoth() {
        // Initialising starts the interstitial's load by itself; the rewarded video has to be
        // asked for.
        layer().Initialise({.interstitial = "inter", .rewarded = ""});
        layer().LoadRewarded();
        StepSeconds(kLoad + 0.05f);
    }

    // Null both when no screen is up and when the screen has no such child. A button that is
    // present but inactive is still found, so callers check activeSelf as well.
    static engine::Button* ButtonOf(const char* name) {
        engine::GameObject* screen = engine::GameObject::Find(AdScreen::kName);
        engine::Transform* button = screen ? screen->transform()->Find(name) : nullptr;
        return button ? button->gameObject()->GetComponent<engine::Button>() : nullptr;
    }

    std::vector<std::string> outcomes;
};

TEST_F(OfflineAdLayerTest, AdvertisementsAreReadyAfterTheirLoad) {
    EXPECT_FALSE(layer().IsInitialised());
    layer().Initialise({});
    layer().LoadRewarded();
    StepSeconds(kLoad - 0.1f);
    EXPECT_FALSE(layer().InterstitialReady());
    EXPECT_FALSE(layer().RewardedReady());
    StepSeconds(0.15f);
    EXPECT_TRUE(layer().InterstitialReady());
    EXPECT_TRUE(layer().RewardedReady());
}

TEST_F(OfflineAdLayerTest, NothingIsReadyWhenLoadsNeverEndOrFail) {
    for (AdScript script : {AdScript::None, AdScript::Fail}) {
        Configure(script);
        // A fresh capture for each script, so that the messages of one pass are not counted in the
        // next.
        engine::logging::Capture log;
        LoadBoth();
        StepSeconds(2 * kLoad);
        EXPECT_FALSE(layer().InterstitialReady());
        EXPECT_FALSE(layer().RewardedReady());
        // A failed load is logged, below the warning level; one that never ends leaves no such
        // message.
        EXPECT_EQ(log.Contains("failed to load"), script == AdScript::Fail);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

// Headless, an advertisement closes at once, and the game hears of it in the next frame, never inside
// the show call. The script decides how a rewarded video ends.
TEST_F(OfflineAdLayerTest, AHeadlessShowReportsItsScriptedOutcomeInTheNextFrame) {
    const std::pair<AdScript, std::vector<std::string>> runs[] = {
        {AdScript::Ready, {"closed OfflineAds inter", "completed OfflineAds RewardedVideo"}},
        {AdScript::Skip, {"closed OfflineAds inter", "skipped OfflineAds RewardedVideo"}},
        {AdScript::Duplicate,
         {"closed OfflineAds inter", "completed OfflineAds RewardedVideo", "completed OfflineAds RewardedVideo"}},
    };
    for (const auto& [script, expected] : runs) {
        Configure(script);
        // The handlers keep appending to the same list, so each run has to start with it empty.
        outcomes.clear();
        LoadBoth();
        layer().ShowInterstitial();
        layer().ShowRewarded();
        EXPECT_TRUE(outcomes.empty());
        // The video is used up by the call itself, before its outcome is reported.
        EXPECT_FALSE(layer().RewardedReady());
        StepFrames(1);
        EXPECT_EQ(outcomes, expected);
    }
}

TEST_F(OfflineAdLayerTest, AShowWithNothingReadyShowsNothing) {
    // No time passes after this, so the interstitial is still loading, and no rewarded video was
    // asked for.
    layer().Initialise({});
    layer().ShowInterstitial();
    layer().ShowRewarded();
    StepFrames(2);
    EXPECT_TRUE(outcomes.empty());
}

// In a window the placeholder covers the game until it is closed: a rewarded video can be skipped at
// first, and closed, as watched, after its few seconds.
TEST_F(OfflineAdLayerTest, TheWindowPlaceholderClosesThroughItsButtons) {
    engine::Application::SetHeadless(false);
    LoadBoth();
    layer().ShowRewarded();
    ASSERT_TRUE(engine::GameObject::Find(AdScreen::kName));
    ASSERT_TRUE(ButtonOf("Skip"));
    layer().ShowInterstitial();  // one at a time
    // The refused call did not use up the interstitial, which is shown at the end of this test.
    EXPECT_TRUE(layer().InterstitialReady());
    EXPECT_FALSE(ButtonOf("Close")->gameObject()->activeSelf());
    // Just past closeAfterSeconds (2.0), when Close takes the place of Skip.
    StepSeconds(2.05f);
    EXPECT_TRUE(ButtonOf("Close")->gameObject()->activeSelf());
    EXPECT_FALSE(ButtonOf("Skip")->gameObject()->activeSelf());
    EXPECT_TRUE(outcomes.empty());
    ButtonOf("Close")->onClick.Invoke();
    // The button is looked up again, so the screen must outlive the first press until the frame
    // ends. The two presses give one outcome.
    ButtonOf("Close")->onClick.Invoke();  // a second press in the same frame
    StepFrames(1);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"completed OfflineAds RewardedVideo"}));
    EXPECT_FALSE(engine::GameObject::Find(AdScreen::kName));

    // The first video is spent, so another has to be loaded before the next show.
    layer().LoadRewarded();
    StepSeconds(kLoad + 0.05f);
    layer().ShowRewarded();
    ButtonOf("Skip")->onClick.Invoke();
    StepFrames(1);
    EXPECT_EQ(outcomes.back(), "skipped OfflineAds RewardedVideo");

    layer().ShowInterstitial();
    EXPECT_FALSE(ButtonOf("Skip"));
}

}  // namespace
