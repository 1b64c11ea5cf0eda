/*
 * Passes the game's moments on to the analytics service under fixed event names. Awake starts the
 * service through Init; the reports are static, use no state of the component and go straight to
 * the service.
 */
#include "services/AnalyticsManager.h"

#include "services/GameAnalytics.h"

#ifndef BUBBLES_ANALYTICS_APP_KEY
#error "The build gives the analytics app key (BUBBLES_ANALYTICS_APP_KEY)"
#endif
#ifndef BUBBLES_ANALYTICS_CHANNEL
#error "The build gives the analytics channel (BUBBLES_ANALYTICS_CHANNEL)"
#endif

void AnalyticsManager::Awake() {
    // Only the reference is guarded: a later component leaves the first one in place but still
    // runs Init.
    if (!instance) instance = this;
    DontDestroyOnLoad(gameObject());
    Init();
}

void AnalyticsManager::OnDestroy() {
    // A later component that goes must not clear the reference to the first.
    if (instance.Get() == this) instance = nullptr;
}

void AnalyticsManager::Init() {
    GameAnalytics::Start(BUBBLES_ANALYTICS_APP_KEY, BUBBLES_ANALYTICS_CHANNEL);
    GameAnalytics::SetLogEnabled(true);
}

// Sends two reports, the service's own level result and a named event that carries the level as
// text.
void AnalyticsManager::LevelFinished(int32_t level) {
    GameAnalytics::LevelFinished(level);
    GameAnalytics::Event("LevelComplete", GameAnalytics::LevelText(level));
}

void AnalyticsManager::LevelFaild(int32_t level) {
    GameAnalytics::LevelFailed(level);
    GameAnalytics::Event("LevelFaild", GameAnalytics::LevelText(level));
}

// Leaving is counted under the same "LevelFaild" name as in the method above, so the spelling must
// stay equal in both; the service's own level result is not sent here.
void AnalyticsManager::ExitLevel(int32_t level) {
    GameAnalytics::Event("ExitLevel", GameAnalytics::LevelText(level));
    GameAnalytics::Event("LevelFaild", GameAnalytics::LevelText(level));
}

void AnalyticsManager::OpenChest() {
    GameAnalytics::Event("OpenChest");
}

void AnalyticsManager::PlayVideoAds(std::string_view adsType) {
    GameAnalytics::Event("PlayVideoAds", adsType);
}

void AnalyticsManager::PlayInterstitialAd() {
    GameAnalytics::Event("PlayInterstitialAd");
}

void AnalyticsManager::Share() {
    GameAnalytics::Event("Share");
}

void AnalyticsManager::UseBoost(std::string_view /*boost*/) {}
