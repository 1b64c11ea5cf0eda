/*
 * Shows the picture for the level's target, then closes by timer or tap and passes control on.
 * Both routes end in HideWin, which gives StartPlay to the boost notices as a callback, or calls
 * it at once when there are none. StartPlay leaves the rest to the guidance, or sets the Playing
 * state itself if no guidance exists.
 */
#include "meta/PrePlayBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "field/LevelData.h"
#include "meta/GuideManagers.h"
#include "meta/UiObjects.h"
#include "play/BoostNotify.h"
#include "play/GameEvent.h"

void PrePlayBanner::Awake() {
    target0 = UiObjects::Child(*gameObject(), "Target0");
    target1 = UiObjects::Child(*gameObject(), "Target1");
    engine::GameObject* image = UiObjects::Child(*gameObject(), "Image");
    auto* button = image ? image->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<PrePlayBanner> banner = this;
    button->onClick.AddListener([banner] {
        if (banner) banner->HideWin();
    });
}

void PrePlayBanner::OnEnable() {
    const int type = LevelData::LevelType();
    // Any other level type leaves both pictures as they were.
    if (type == 0 || type == 1) {
        UiObjects::SetShown(target0.Get(), type == 0);
        UiObjects::SetShown(target1.Get(), type == 1);
    }
    StartRoutine(HideLater());
}

engine::Routine PrePlayBanner::HideLater() {
    co_await engine::WaitSeconds(kShowSeconds);
    HideWin();
}

void PrePlayBanner::HideWin() {
    // The first close deactivates the object; without this check the later of tap and timer would
    // run StartPlay a second time.
    if (!gameObject()->activeInHierarchy()) return;
    // The chosen boosts' icons show first, then play starts.
    if (BoostNotify* notices = BoostNotify::instance.Get()) {
        // StartPlay is static, so the notices can call it after the banner has been deactivated.
        notices->ShowNotify(StartPlay);
    } else {
        StartPlay();
    }
    gameObject()->SetActive(false);
    ShowTargetPanel(LevelData::LevelType());
}

void PrePlayBanner::StartPlay() {
    // The guidance shows the level's step, or starts play itself when none is due.
    if (GuideManagers* guide = GuideManagers::instance.Get()) {
        guide->ShowGuide();
        return;
    }
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::Playing);
}

void PrePlayBanner::ShowTargetPanel(int levelType) {
    // Type 0 shows "Target" and hides "ScoreBg", type 1 does the reverse, and other types change
    // neither.
    if (levelType != 0 && levelType != 1) return;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    UiObjects::SetShown(UiObjects::Child(*canvas, "Target"), levelType == 0);
    UiObjects::SetShown(UiObjects::Child(*canvas, "ScoreBg"), levelType == 1);
}
