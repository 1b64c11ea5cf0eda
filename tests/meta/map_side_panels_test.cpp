/*
 * Checks the side buttons of the map: when their badges show and their pulses run, which windows
 * they open, and how the panel holds the camera while a part of the map loads. A test sets up the
 * ad service and the stored state, opens the map through OpenMapWith, whose argument says whether
 * the daily bonus is already taken, and then steps frames. The wall clock decides about cool-downs
 * and moves separately from the frames that drive the pulses.
 */
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "meta/MapCamera.h"
#include "meta/MapSceneUIController.h"
#include "tests/meta/MapOffersTest.h"

namespace {

using Kind = MapSceneUIController::MapPanelKind;

class MapSidePanelsTest : public MapOffersTest {
protected:
    // Looked up anew on each call, so it needs an open map and cannot point into an earlier one.
    static MapSceneUIController& Panels() {
        return *Part("MapSceneUI")->GetComponent<MapSceneUIController>();
    }
    static bool Badge(const char* button) { return Shown(std::string("MapSceneUI/") + button + "/Notify"); }
    static bool Pulsing(const char* button) {
        return Part(std::string("MapSceneUI/") + button)->GetComponent<engine::Animation>()->isPlaying();
    }
};

// With both offers open the two buttons pulse in turn, one every 1.75 s.
TEST_F(MapSidePanelsTest, WithBothOffersOpenTheButtonsTakeTurnsEveryOnePointSevenFiveSeconds) {
    StartServices(AdScript::Ready);
    ASSERT_TRUE(VideoReady());
    OpenMapWith(false);
    std::vector<std::pair<std::string, float>> starts;
    // Only pulses that start while watched count; one may be under way already.
    bool wasDaily = true;
    bool wasAds = true;
    // Six seconds of frames hold at least three starts that lie 1.75 s apart. A start is the frame
    // on which a button pulses after one on which it did not.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        StepFrames(1);
        const bool daily = Pulsing("Daily");
        const bool ads = Pulsing("Ads");
        if (ads && !wasAds) starts.emplace_back("Ads", engine::Time::time());
        if (daily && !wasDaily) starts.emplace_back("Daily", engine::Time::time());
        wasDaily = daily;
        wasAds = ads;
    }
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NE(starts[i].first, starts[i - 1].first) << i;
        // Starts are only seen at whole frames, so a gap may be off by a frame; one and a half
        // frames of 1/60 s leave room for that and for rounding.
        EXPECT_NEAR(starts[i].second - starts[i - 1].second, 1.75f, 1.5f / 60.f) << i;
    }
    EXPECT_TRUE(Badge("Daily"));
    EXPECT_TRUE(Badge("Ads"));
    EXPECT_FALSE(Badge("Storage"));
}

struct OfferCase {
    const char* name;
    AdScript script;
    bool dailyTaken;
    // The stored "AdsTime": none, or the clock's now moved by `adsTimeSeconds`, or a damaged text.
    const char* adsTime;
    double adsTimeSeconds;
    bool giftBadge;
    bool dailyBadge;
};

// GoogleTest finds this function by its name and argument type, and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

class OfferBadges : public MapSidePanelsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferBadges, ShowWhileTheirOfferCanBeTaken) {
    const OfferCase& offer = GetParam();
    // A null text leaves the key unwritten, which is the state of a first start.
    if (offer.adsTime) {
        const std::string text = std::string(offer.adsTime) == "now"
                                     ? now.AddSeconds(offer.adsTimeSeconds).ToString()
                                     : std::string(offer.adsTime);
        engine::Prefs::SetString("AdsTime", text);
    }
    StartServices(offer.script);
    OpenMapWith(offer.dailyTaken);
    bool anyPulse = false;
    // Four seconds are longer than two turns of 1.75 s, so a button that may pulse is seen doing
    // so whichever one goes first.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        StepFrames(1);
        anyPulse = anyPulse || Pulsing("Ads") || Pulsing("Daily");
    }
    EXPECT_EQ(Badge("Ads"), offer.giftBadge);
    EXPECT_EQ(Badge("Daily"), offer.dailyBadge);
    EXPECT_EQ(anyPulse, offer.giftBadge || offer.dailyBadge);
    EXPECT_FALSE(Pulsing("Storage"));
}

const OfferCase kOffers[] = {
    {"FirstStart", AdScript::Ready, false, nullptr, 0, true, true},
    {"DailyTaken", AdScript::Ready, true, nullptr, 0, true, false},
    // Nothing to offer: the routine still waits each pass, so the frames go on.
    {"NoVideoAndDailyTaken", AdScript::None, true, nullptr, 0, false, false},
    {"NoVideo", AdScript::None, false, nullptr, 0, false, true},
    {"CoolingDown", AdScript::Ready, true, "now", 3600, false, false},
    // The cool-down ends strictly after its moment.
    {"CoolDownEndsThisSecond", AdScript::Ready, true, "now", 0, false, false},
    {"CoolDownOver", AdScript::Ready, true, "now", -1, true, false},
    {"DamagedTimeCountsAsAvailable", AdScript::Ready, true, "14.03.2026 14:00", 0, true, false},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// the name field of the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Offers, OfferBadges, ::testing::ValuesIn(kOffers),
                         [](const ::testing::TestParamInfo<OfferCase>& offer) { return std::string(offer.param.name); });

TEST_F(MapSidePanelsTest, ACollectedDailyBonusHidesItsBadgeAtOnce) {
    StartServices(AdScript::None);
    OpenMapWith(false);
    StepSeconds(0.5f);
    ASSERT_TRUE(Badge("Daily"));
    ClickAt("MapSceneUI/Daily");
    ASSERT_TRUE(Shown("MenuDailyBonus"));
    ClickAt("MenuDailyBonus/Image/Collect");
    EXPECT_FALSE(Badge("Daily"));
    EXPECT_FALSE(Panels().dailyAvailabled);
    // Runs on past the next turns, which must not bring the badge back. The ad service offers
    // nothing here, so the daily button is the only one with anything to show.
    StepSeconds(4.f);
    EXPECT_FALSE(Badge("Daily"));
}

// The watched gift closes its button at once and for the two hours of its cool-down.
TEST_F(MapSidePanelsTest, AWatchedGiftHidesItsBadgeForTheTwoHoursOfItsCoolDown) {
    StartServices(AdScript::Ready);
    OpenMapWith(true);
    StepSeconds(0.5f);
    ASSERT_TRUE(Badge("Ads"));
    ClickAt("MapSceneUI/Ads");
    ClickAt("VideoAds/Image/Watch");
    StepFrames(3);
    EXPECT_EQ(happened, std::vector<std::string>{"event 4"});
    EXPECT_FALSE(Badge("Ads"));
    EXPECT_EQ(Panels().adsAvailableTime, now.AddHours(2));
    // Frames pass but the clock stands still, so the cool-down must not be shortened by frame
    // time.
    StepSeconds(8.f);
    // The clock now stands exactly on the end of the cool-down, which still counts as closed. One
    // second more, set below, opens the offer again.
    SetNow(now.AddHours(2));
    StepSeconds(4.f);
    EXPECT_FALSE(Badge("Ads"));
    SetNow(now.AddSeconds(1));
    StepSeconds(4.f);
    EXPECT_TRUE(Badge("Ads"));
}

TEST_F(MapSidePanelsTest, APartOfTheMapLoadingHoldsTheCameraForASecondUnderTheTopIndicator) {
    OpenMapWith(true);
    // Lets the panel start before the event is sent, since an event sent earlier would find nobody
    // listening.
    StepFrames(2);
    EventCenter::sendEvent(GameEventId::MapLoadingTop, 0);
    EXPECT_FALSE(MapCamera::canMove);
    EXPECT_TRUE(Shown("MapSceneUI/LoadingTop"));
    EXPECT_FALSE(Shown("MapSceneUI/LoadingBottom"));
    // Together with the 0.1 s below this makes 1.05 s, so the two checks enclose the one second
    // for which the camera is held.
    StepSeconds(0.95f);
    EXPECT_FALSE(MapCamera::canMove);
    StepSeconds(0.1f);
    EXPECT_TRUE(MapCamera::canMove);
    EXPECT_FALSE(Shown("MapSceneUI/LoadingTop"));
}

TEST_F(MapSidePanelsTest, EachButtonOpensItsWindow) {
    OpenMapWith(true);
    StepSeconds(0.5f);
    for (const auto& [button, window] : {std::pair{"Daily", "MenuDailyBonus"}, std::pair{"Ads", "VideoAds"},
                                         std::pair{"Storage", "StorageWin"}}) {
        SCOPED_TRACE(button);
        ClickAt(std::string("MapSceneUI/") + button);
        EXPECT_TRUE(Shown(window));
        // Closes the window directly, so that it does not cover the next button to be clicked.
        Part(window)->SetActive(false);
    }
}

}  // namespace
