#pragma once

#include <cstdio>
#include <string>

#include "engine/app/EngineSystems.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "platform/ads/OfflineAdLayer.h"
#include "services/AdMobManager.h"
#include "tests/platform/AnalyticsRecorderTest.h"

// The advertising policy on a fresh engine: a fixed clock, an offline ad network that loads in a
// tenth of a second, and the analytics reports recorded.
class AdsTest : public AnalyticsRecorderTest {
protected:
    static constexpr float kLoadSeconds = 0.1f;

    void SetUp() override {
        AnalyticsRecorderTest::SetUp();
        engine::InstallEngineSystems();
        engine::Clock::SetNowForTests(kToday);
        Script(AdScript::Ready);
    }

    static void Script(AdScript script) {
        OfflineAdLayer::Configure({.script = script, .loadSeconds = kLoadSeconds});
    }

    // A launch of the game: a new manager, started, its first rewarded video asked for and loaded.
    AdMobManager* Launch() {
        manager = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
        StepSeconds(AdMobManager::kFirstLoadDelay + 2 * kLoadSeconds);
        return manager;
    }

    // The game closes: the manager goes with its object.
    void Quit() {
        engine::Object::DestroyImmediate(manager->gameObject());
        manager = nullptr;
    }

    // Stars for every level from 2 to `upTo`, so that the progress scan gives `upTo`.
    static void GiveStars(int upTo) {
        for (int level = 2; level <= upTo; ++level) {
            char key[32];
            std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
            engine::Prefs::SetInt(key, 1);
        }
    }

    // How many interstitials were shown, by their analytics event.
    int InterstitialsShown() const {
        int shown = 0;
        for (const AnalyticsReport& report : recorder->reports())
            shown += report.values == nlohmann::json::array({"PlayInterstitialAd"}) ? 1 : 0;
        return shown;
    }

    static inline const engine::DateTime kToday{2026, 5, 1, 10, 0, 0};

    AdMobManager* manager = nullptr;
};
