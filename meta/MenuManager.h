#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "play/GameState.h"

namespace engine {
class GameObject;
}

// The windows of a scene ("map" or "game") and the status flow that opens them: each status the
// status holder raises shows its window. One per scene, reachable as `Instance`; the scene gives it
// its windows, which start hidden.
class MenuManager : public engine::Behaviour {
public:
    using Window = engine::Ref<engine::GameObject>;

    static inline engine::Ref<MenuManager> Instance;
    // Run, when set, after the pre-play, game-over and win windows open.
    static inline std::function<void()> OnMenuLeadboard;
    // Run when the win window opens; the win window sets it to its own start.
    static inline std::function<void()> OnLevelFinished;

    Window MenuPlay;
    Window MenuPause;
    Window MenuWin;
    Window MenuFailed;
    Window PrePlayBanner;
    Window PreFailedBanner;
    Window PreWinBanner;
    Window MenuLifeShop;
    Window MenuBoostShop;
    Window MenuSettings;
    Window MenuTutorial;
    // The loading screen: the first child of "CanvasLoading".
    Window Loading;
    Window MenuDailyBonus;
    Window StorageWin;
    Window RewardWin;
    Window MenuAds;
    Window MenuQuit;
    Window MenuRate;
    Window CongratulationsMenu;

    void OnStatusChanged(GameState status);

    void ShowDailyBonus();
    void ShowLifeShop();
    void ShowTutorial();
    void ShowStorage();
    void ShowReward();
    void ShowAdsWin();
    void ShowRateWin();
    // On the map, the daily bonus opens once a day (the stored "LoginDate" is not today).
    void ShowDailyReward();
    // Whether any of the scene's windows (the loading screen too) is showing.
    bool AnyWindowOpen() const;
    // Called by every window's close; nothing to do yet.
    void OnCloseMenuEvent() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void Show(const Window& window);
    static void RunLeadboard();

    static inline engine::StaticReset reset_{[] {
        Instance = nullptr;
        OnMenuLeadboard = nullptr;
        OnLevelFinished = nullptr;
    }};
};
