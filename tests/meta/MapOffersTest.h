#pragma once

#include <string>

#include "content/ServicesTemplate.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "platform/ads/OfflineAdLayer.h"
#include "services/AdMobManager.h"
#include "tests/meta/RewardsTest.h"

// The map's offers (the side buttons and the free gift) with the game's services running and an
// offline ad network that loads a video in a tenth of a second, on the standing clock of the rewards.
class MapOffersTest : public RewardsTest {
protected:
    static constexpr float kLoadSeconds = 0.1f;

    // The services start as the title starts them; with `script` Ready (or Duplicate) the first video
    // is loaded before the map opens.
    void StartServices(AdScript script) {
        OfflineAdLayer::Configure({.script = script, .loadSeconds = kLoadSeconds});
        ServicesTemplate::Ensure();
        StepSeconds(AdMobManager::kFirstLoadDelay + 2 * kLoadSeconds);
    }

    // The map opened with the daily bonus taken today or not; the bonus window that opens on arrival
    // is closed.
    void OpenMapWith(bool dailyTaken) {
        if (dailyTaken) engine::Prefs::SetString("LoginDate", now.ToDateString());
        OpenMap();
        StepFrames(2);
        if (Shown("MenuDailyBonus")) Part("MenuDailyBonus")->SetActive(false);
    }

    static bool VideoReady() { return AdMobManager::instance && AdMobManager::instance->AdsReady(); }
};
