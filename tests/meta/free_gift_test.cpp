/*
 * Drives the map's free-gift window with simulated clicks and stepped frames, against an ad
 * service scripted to have a video ready, skip it, complete it twice or have none. OpenGift starts
 * the services, then the map, then opens the window. The tests press the watch button and compare
 * its look, the gem and life counters, the AdsTime key and the recorded events and reports.
 * Counters and keys outlive a single opening, so a test that opens the window twice resets or
 * re-reads them itself.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "meta/MenuAds.h"
#include "tests/meta/MapOffersTest.h"

namespace {

class FreeGiftTest : public MapOffersTest {
protected:
    // The map with the gift window open (the daily bonus taken today, so that it does not open too).
    void OpenGift(AdScript script) {
        // The script is set before the map opens, so the window meets the chosen video state from
        // its first moment.
        StartServices(script);
        OpenMapWith(true);
        StepSeconds(0.5f);
        ClickAt("MapSceneUI/Ads");
        // A failed ASSERT ends only this helper, which must return void for it to compile; the
        // calling test goes on.
        ASSERT_TRUE(Shown("VideoAds"));
    }

    static bool WatchGrey() { return Part("VideoAds/Image/Watch")->GetComponent<engine::Image>()->grey(); }
    static engine::Color Outline() {
        return Part("VideoAds/Image/Watch/Text")->GetComponent<engine::Outline>()->effectColor();
    }
    static glm::vec3 CaptionAt() { return Part("VideoAds/Image/Watch/Text")->transform()->localPosition(); }
    static std::string Caption() { return TextOf("VideoAds/Image/Watch/Text"); }
};

TEST_F(FreeGiftTest, AReadyVideoOffersViewAndAWatchedOnePaysThirtyGemsAndALifeThenCoolsDownTwoHours) {
    // Stored before the map opens, so the gift starts from five lives and has to pass the cap to
    // reach six.
    engine::Prefs::SetInt("Lifes", 5);
    OpenGift(AdScript::Ready);
    EXPECT_EQ(Caption(), "VIEW");
    EXPECT_EQ(CaptionAt(), glm::vec3(0.f, 31.f, 0.f));
    EXPECT_TRUE(Interactable("VideoAds/Image/Watch"));
    EXPECT_FALSE(WatchGrey());
    EXPECT_EQ(Outline(), engine::Color::FromBytes(139, 34, 187));
    EXPECT_FALSE(Shown("VideoAds/Image/Watch/Loading"));
    const int gems = InitScript::Gems;

    ClickAt("VideoAds/Image/Watch");
    StepFrames(3);
    EXPECT_EQ(InitScript::Gems, gems + 30);
    EXPECT_EQ(InitScript::Lifes, 6) << "the gift's life goes over the cap";
    // The key holds the end of the cool-down, not its start: one second later the caption reads
    // 01:59:59, which is 14:00:00 less 12:00:01.
    EXPECT_EQ(engine::Prefs::GetString("AdsTime"), "2026-03-14T14:00:00");
    EXPECT_EQ(happened, std::vector<std::string>{"event 4"});
    EXPECT_NE(Reports().find(R"("values":["PlayVideoAds","Gift"])"), std::string::npos) << Reports();
    EXPECT_NE(Reports().find(R"("values":[30.0,7])"), std::string::npos) << Reports();
    EXPECT_TRUE(WatchGrey());
    SetNow(now.AddSeconds(1));
    StepFrames(1);
    EXPECT_EQ(Caption(), "01:59:59");
}

// Only the end of the video shown for the press pays, once; a skipped one pays nothing and leaves
// the gift on offer.
TEST_F(FreeGiftTest, ASkippedVideoGrantsNothingAndADoubleCompletionPaysOnce) {
    for (const AdScript script : {AdScript::Skip, AdScript::Duplicate}) {
        const bool skipped = script == AdScript::Skip;
        SCOPED_TRACE(skipped ? "skipped" : "completed twice");
        // The completed turn stores this key; each turn deletes it first so that the gift is on
        // offer again.
        engine::Prefs::DeleteKey("AdsTime");
        OpenGift(script);
        // Read anew in each turn, because what one turn pays is still there in the next.
        const int gems = InitScript::Gems;
        const int lifes = InitScript::Lifes;
        ClickAt("VideoAds/Image/Watch");
        // Leaves time for the second completion to arrive; paid twice, it would show as 60 gems
        // and two lives.
        StepFrames(4);
        EXPECT_EQ(InitScript::Gems, gems + (skipped ? 0 : 30));
        EXPECT_EQ(InitScript::Lifes, lifes + (skipped ? 0 : 1));
        EXPECT_EQ(engine::Prefs::HasKey("AdsTime"), !skipped);
        // Compares two booleans: the report must be missing exactly when the video was skipped.
        EXPECT_EQ(Reports().find("PlayVideoAds") == std::string::npos, skipped);
        happened.clear();
    }
}

TEST_F(FreeGiftTest, WithoutAVideoTheButtonIsGreyAndWaitsForOne) {
    OpenGift(AdScript::None);
    EXPECT_EQ(Caption(), "Loading...");
    EXPECT_EQ(CaptionAt(), glm::vec3(51.f, 31.f, 0.f));
    EXPECT_FALSE(Interactable("VideoAds/Image/Watch"));
    EXPECT_TRUE(WatchGrey());
    EXPECT_EQ(Outline(), engine::Color::FromBytes(80, 80, 80));
    EXPECT_TRUE(Shown("VideoAds/Image/Watch/Loading"));
    // The window opens with one spelling and the frame update writes another, so the caption is
    // checked on both sides of a frame.
    StepFrames(1);
    EXPECT_EQ(Caption(), "LOADING...");
    ClickAt("VideoAds/Image/Watch");
    StepFrames(3);
    EXPECT_TRUE(happened.empty()) << "a grey button takes no press";
}

// The gift's animation: the effects over the counters for 3 s, then the window shrinks away and the
// counters pulse; it cannot be closed before it has shrunk. Closed, play waits a moment again.
TEST_F(FreeGiftTest, TheWindowCannotBeClosedUntilTheGiftHasShrunkAway) {
    OpenGift(AdScript::Ready);
    ClickAt("VideoAds/Image/Watch");
    StepFrames(3);
    EXPECT_TRUE(Shown("GiftGems"));
    EXPECT_TRUE(Shown("GiftLife"));
    // Calls the handler directly, so the refusal must come from the handler and not from a covered
    // or disabled button.
    Part("VideoAds")->GetComponent<MenuAds>()->OnClickClose();
    EXPECT_TRUE(Shown("VideoAds"));
    // Just past the 3 s of effects: the window has shrunk to nothing but still counts as shown
    // until the later check.
    StepSeconds(3.05f);
    EXPECT_EQ(Part("VideoAds")->transform()->localScale(), glm::vec3(0.f));
    EXPECT_FALSE(Part("VideoAds")->GetComponent<MenuAds>()->tweening);
    StepSeconds(0.75f);
    EXPECT_GT(Part("Header/GemsPill/Gems")->transform()->localScale().x, 1.2f);
    StepSeconds(3.f);
    EXPECT_FALSE(Shown("VideoAds"));
    EXPECT_FALSE(Shown("GiftGems"));
    // The scale is back to one although the window is hidden; left at zero, it would open
    // invisible next time.
    EXPECT_EQ(Part("VideoAds")->transform()->localScale(), glm::vec3(1.f));
    EXPECT_EQ(Part("Header/GemsPill/Gems")->transform()->localScale(), glm::vec3(1.f));
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
}

TEST_F(FreeGiftTest, WhileCoolingDownThePressPlaysNoVideo) {
    // The stored end equals the present moment, which tests the edge where no time is left.
    engine::Prefs::SetString("AdsTime", now.ToString());
    OpenGift(AdScript::Ready);
    StepFrames(1);
    EXPECT_EQ(Caption(), "00:00:00") << "at its very moment the cool-down still runs";
    // Bypasses the button, so the handler itself has to respect the cool-down.
    Part("VideoAds")->GetComponent<MenuAds>()->OnClickWatch();
    StepFrames(3);
    EXPECT_TRUE(happened.empty());
    EXPECT_TRUE(VideoReady()) << "the video stays for later";
}

}  // namespace
