/*
 * Answers whether a rating is due and opens the store page. The two are linked by the saved "Rate"
 * preference: OnClickRate sets it to 1, and RateLevel then answers false for every level.
 */
#include "meta/RateManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "meta/MapScene.h"

#ifndef BUBBLES_STORE_DETAILS_URL
#error "The build gives the store's details address for an application id (BUBBLES_STORE_DETAILS_URL)"
#endif
#ifndef BUBBLES_STORE_WEB_DETAILS_URL
#error "The build gives the same address on the store's web site (BUBBLES_STORE_WEB_DETAILS_URL)"
#endif

bool RateManager::RateLevel() {
    if (engine::Prefs::GetInt("Rate", 0) == 1) return false;
    const int level = engine::Prefs::GetInt("OpenLevel", 1);
    // The level must match exactly: 50 asks, 51 does not. A missing "OpenLevel" reads as 1, which
    // is not in the list.
    return std::find(kRateLevels.begin(), kRateLevels.end(), level) != kRateLevels.end();
}

AppStore::Page RateManager::StorePage() {
    const std::string id = engine::Application::identifier();
    // The identifier is appended directly, so each configured address must end just where the
    // identifier belongs.
    return {.market = BUBBLES_STORE_DETAILS_URL + id, .web = BUBBLES_STORE_WEB_DETAILS_URL + id};
}

void RateManager::OnClickRate() {
    engine::Prefs::SetInt("Rate", 1);
    AppStore::Open(StorePage());
}

void RateManager::OnColseWindow() {
    if (MapScene* map = MapScene::instance.Get()) map->CheckLevelReward();
    gameObject()->SetActive(false);
}
