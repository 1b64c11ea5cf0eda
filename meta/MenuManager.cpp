/*
 * Turns game statuses into open windows: while enabled, the manager listens to GameEvent::OnStatus
 * and activates the window that belongs to each status it handles. Other code can open some
 * windows directly through the Show methods, and a window that was not set is skipped. Closing is
 * left to the windows themselves.
 */
#include "meta/MenuManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "meta/SceneLoader.h"
#include "play/GameEvent.h"

void MenuManager::Awake() {
    engine::Log("MenuManager");
    Instance = this;
    engine::GameObject* canvas = engine::GameObject::Find("CanvasLoading");
    if (canvas && canvas->transform()->childCount() > 0) {
        // This replaces whatever the scene had set for Loading; if the canvas or its child is not
        // found, the earlier value stays.
        Loading = canvas->transform()->GetChild(0)->gameObject();
    } else {
        engine::LogError("The scene has no loading screen (the first child of \"CanvasLoading\")");
    }
}

bool MenuManager::AnyWindowOpen() const {
    // A window missing from this list is never reported as open, so a new window field has to be
    // added here too. One that is active under a hidden parent does not count.
    for (const Window* window : {&MenuPlay, &MenuPause, &MenuWin, &MenuFailed, &PrePlayBanner, &PreFailedBanner,
                                 &PreWinBanner, &MenuLifeShop, &MenuBoostShop, &MenuSettings, &MenuTutorial, &Loading,
                                 &MenuDailyBonus, &StorageWin, &RewardWin, &MenuAds, &MenuQuit, &MenuRate,
                                 &CongratulationsMenu}) {
        const engine::GameObject* object = window->Get();
        if (object && object->activeInHierarchy()) return true;
    }
    return false;
}

void MenuManager::OnEnable() {
    GameEvent::OnStatus.Add(GameEvent::GameStatusHandler::Bind(this, &MenuManager::OnStatusChanged));
}

void MenuManager::OnDisable() {
    GameEvent::OnStatus.Remove(GameEvent::GameStatusHandler::Bind(this, &MenuManager::OnStatusChanged));
}

void MenuManager::OnDestroy() {
    // Another manager may already have put itself into Instance, and that one must not be cleared.
    if (Instance.Get() == this) Instance = nullptr;
}

void MenuManager::Show(const Window& window) {
    if (window) window->SetActive(true);
}

void MenuManager::RunLeadboard() {
    if (OnMenuLeadboard) OnMenuLeadboard();
}

void MenuManager::OnStatusChanged(GameState status) {
    switch (status) {
        case GameState::PlayMenu:
            Show(MenuPlay);
            RunLeadboard();
            break;
        case GameState::DailyBonus:
            Show(MenuDailyBonus);
            break;
        case GameState::GameOver:
            Show(MenuFailed);
            // The game-over window comes with the retry window.
            if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::PlayMenu);
            RunLeadboard();
            break;
        case GameState::PreFailed:
            Show(PreFailedBanner);
            break;
        case GameState::Pause:
            Show(MenuPause);
            break;
        case GameState::WinMenu:
            Show(MenuWin);
            RunLeadboard();
            // The window is shown before the hook runs, because enabling it hides its stars and
            // the hook starts the routine that lights them.
            if (OnLevelFinished) OnLevelFinished();
            break;
        case GameState::PrePlayBanner:
            Show(PrePlayBanner);
            break;
        // Statuses such as Map and WaitAfterClose, which windows report when they are disabled,
        // open nothing here.
        default:
            break;
    }
}

void MenuManager::ShowDailyBonus() {
    Show(MenuDailyBonus);
}

void MenuManager::ShowLifeShop() {
    Show(MenuLifeShop);
}

void MenuManager::ShowTutorial() {
    Show(MenuTutorial);
}

void MenuManager::ShowStorage() {
    Show(StorageWin);
}

void MenuManager::ShowReward() {
    Show(RewardWin);
}

void MenuManager::ShowAdsWin() {
    Show(MenuAds);
}

void MenuManager::ShowRateWin() {
    Show(MenuRate);
}

namespace {

// Today written "yyyy-MM-dd".
std::string Today() {
    const engine::DateTime now = engine::Clock::Now();
    char text[16];
    // Zero padding gives the text a fixed form, with month 3 as "03", so days can be compared as
    // plain strings. Its ten characters and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    return text;
}

}  // namespace

void MenuManager::ShowDailyReward() {
    if (engine::SceneManager::activeSceneName() != SceneLoader::kMap) return;
    // The stored date is only read here, so the window opens again on later calls until
    // "LoginDate" holds today's text. An empty text differs from today as well.
    if (engine::Prefs::GetString("LoginDate") != Today()) ShowDailyBonus();
}
