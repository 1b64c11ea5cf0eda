/*
 * Raises game statuses against advertising rules and counts the interstitials that close. Rules()
 * gives a new AdsEvents component its list, and Status() sends a status through
 * GameEvent::OnStatus and lets simulated time pass. The handler added in SetUp raises closed at
 * each completed interstitial, and the tests compare that count with the thresholds of their
 * rules.
 */
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "platform/ads/AdLayer.h"
#include "play/GameEvent.h"
#include "services/AdEventKind.h"
#include "services/AdsEvents.h"
#include "tests/services/AdsTest.h"

namespace {

constexpr auto kGameOver = static_cast<int32_t>(GameState::GameOver);
constexpr auto kInterstitial = static_cast<int32_t>(AdEventKind::AdmobInterstitial);

// Status rules on a running ad network: the interstitials they show are counted as they close.
class AdsEventsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Launch();
        AdLayer::Current().InterstitialCompleted.Add(AdLayer::Outcome::Handler::FromCallable(
            [this](const std::string&, const AdPlacement&) { ++closed; }));
    }

    AdsEvents* Rules(std::vector<AdItem> items) {
        auto* rules = engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
        rules->adsEvents = std::move(items);
        // The list is set after AddComponent, so this frame is the component's first chance to go
        // through it; unusable rules are gone by the time Rules returns.
        StepFrames(1);
        return rules;
    }

    void Status(GameState status) {
        GameEvent::OnStatus.Invoke(status);
        StepSeconds(3 * kLoadSeconds);
    }

    int closed = 0;
};

TEST_F(AdsEventsTest, ARuleShowsOnEveryNthTimeItsStatusComes) {
    AdsEvents* rules = Rules({{kGameOver, kInterstitial, 2, 0}});
    Status(GameState::GameOver);
    // Another status does not advance the count: with threshold 2, game overs one and three show
    // nothing, while two and four each show an ad.
    Status(GameState::Playing);
    EXPECT_EQ(closed, 0);
    Status(GameState::GameOver);
    EXPECT_EQ(closed, 1);
    Status(GameState::GameOver);
    Status(GameState::GameOver);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rules->adsEvents.front().calls, 4);
}

// A rule without a positive threshold would divide by zero: it is dropped with a line saying so, and
// the other rules still work.
TEST_F(AdsEventsTest, ARuleWithoutAPositiveThresholdIsDropped) {
    engine::logging::Capture log;
    AdsEvents* rules = Rules({{kGameOver, kInterstitial, 0, 0}, {kGameOver, kInterstitial, -3, 0},
                              {kGameOver, kInterstitial, 1, 0}});
    EXPECT_TRUE(log.Contains("The advertising rule for status 7 has the call threshold 0; it is ignored"));
    EXPECT_TRUE(log.Contains("The advertising rule for status 7 has the call threshold -3; it is ignored"));
    ASSERT_EQ(rules->adsEvents.size(), 1u);
    Status(GameState::GameOver);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsEventsTest, TheOtherKindsShowNothing) {
    // With threshold 1 a rule is due at the first game over, so a count of zero comes from the
    // kind and not from the threshold.
    Rules({{kGameOver, static_cast<int32_t>(AdEventKind::ChartboostInterstitial), 1, 0},
           {kGameOver, static_cast<int32_t>(AdEventKind::OrvanAdsVideo), 1, 0}});
    Status(GameState::GameOver);
    EXPECT_EQ(closed, 0);
}

}  // namespace
