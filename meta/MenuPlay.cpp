/*
 * Prepares one window for two uses, chosen by the active scene each time it is enabled: level
 * details on the map, a retry offer in the play scene. OnEnable resets everything to a known
 * state, then locks boosts by level, then adjusts the badges to the boosts owned, and each step
 * relies on the one before. On the map the Opening routine follows, which lights the stars and
 * blocks the play button until it is done. Star counts and the selected level come from Prefs, and
 * the chosen boosts live in the static flags of PreLevelBoosts.
 */
#include "meta/MenuPlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "meta/AnimationManager.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "meta/SceneLoader.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"

namespace {

bool InPlayScene() {
    return engine::SceneManager::activeSceneName() == SceneLoader::kGame;
}

}  // namespace

void MenuPlay::Awake() {
    const engine::GameObject& self = *gameObject();
    image = UiObjects::Child(self, "Image");
    btnClose = UiObjects::Child(self, "Image/Close");
    starsParent = UiObjects::Child(self, "Image/Stars");
    heart = UiObjects::Child(self, "Image/Heart");
    fail = UiObjects::Child(self, "Image/Fail");
    win = UiObjects::Child(self, "Image/Win");
    targetDes1 = UiObjects::Child(self, "Image/TargetDescription1");
    targetDes2 = UiObjects::Child(self, "Image/TargetDescription2");
    mask = UiObjects::Child(self, "Mask");
    // The order aim, switch, moves is shared by these paths, the buttons, the Slot values, the
    // counts in OnEnable and the open flags in LockBoosts. Changing it in one place would join a
    // boost to another one's lock or count.
    constexpr const char* kBoostPaths[] = {"Image/AimBoost", "Image/ExtraSwitchBallsBoost", "Image/ExtraMoveBoost"};
    const std::array<engine::Ref<engine::Button>, 3> buttons = {btnAim, btnSwitch, btnMoves};
    for (size_t slot = 0; slot < boosts_.size(); ++slot) {
        const std::string path = kBoostPaths[slot];
        boosts_[slot] = {UiObjects::Child(self, path + "/Locked"), UiObjects::Child(self, path + "/Info"),
                         UiObjects::Child(self, path + "/Info/Add"), buttons[slot]};
    }
    auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr;
    if (close) {
        const engine::Ref<MenuPlay> window = this;
        // Closing with this button drops the boosts picked so far, so they do not carry over to
        // the next level opened.
        close->onClick.AddListener([window] {
            if (window) window->DisableBoost();
        });
    }
    // The flags are static and outlast the window, so a choice made before this window was created
    // is cleared too.
    DisableBoost();
}

void MenuPlay::DisableBoost() {
    PreLevelBoosts::AimBoost = false;
    PreLevelBoosts::ExtraSwitchBallsBoost = false;
    PreLevelBoosts::ExtraMovesBoost = false;
}

void MenuPlay::Play() {
    if (tweening) return;
    if (auto* window = GetComponent<AnimationManager>()) window->Play();
}

// --- opening ---

void MenuPlay::OnEnable() {
    if (InPlayScene()) {
        ShowRetryLayout();
    } else {
        ShowLevelLayout();
    }
    for (const auto& star : stars)
        UiObjects::SetShown(star.Get(), false);
    for (const BoostSlot& slot : boosts_) {
        if (slot.button) slot.button->SetInteractable(false);
        UiObjects::SetShown(slot.info.Get(), true);
        UiObjects::SetShown(slot.add.Get(), true);
    }
    // LockBoosts only hides "Info" badges and never shows one, so the loop above must have turned
    // them all on first.
    LockBoosts(engine::Prefs::GetInt("OpenLevel", 1));
    const int32_t counts[] = {InitScript::boostAim, InitScript::boostSwitch, InitScript::boostMoves};
    for (size_t slot = 0; slot < boosts_.size(); ++slot) {
        // A boost the player owns needs no "Add" badge. At level 4 with two switch boosts, the
        // switch slot is unlocked and shows "Info" without "Add".
        if (counts[slot] > 0) UiObjects::SetShown(boosts_[slot].add.Get(), false);
    }
    CheckWin();
}

void MenuPlay::ShowRetryLayout() {
    UiObjects::SetShown(starsParent.Get(), false);
    UiObjects::SetShown(targetDes1.Get(), false);
    UiObjects::SetShown(targetDes2.Get(), false);
    UiObjects::SetShown(heart.Get(), true);
    UiObjects::SetShown(fail.Get(), true);
    if (txtPlay) txtPlay->SetText("RETRY");
}

void MenuPlay::ShowLevelLayout() {
    // The level data has to be loaded before LevelType is asked, since the answer decides which of
    // the two target descriptions shows.
    LevelData::LoadDataFromLocal(engine::Prefs::GetInt("OpenLevel", 0));
    const bool topTarget = LevelData::LevelType() == 0;
    UiObjects::SetShown(targetDes1.Get(), topTarget);
    UiObjects::SetShown(targetDes2.Get(), !topTarget);
    UiObjects::SetShown(starsParent.Get(), true);
    UiObjects::SetShown(heart.Get(), false);
    UiObjects::SetShown(fail.Get(), false);
    if (txtPlay) txtPlay->SetText("PLAY");
    tweening = true;
    StartRoutine(Opening());
}

// Level 4 opens the switch boost, level 5 the aim boost too, level 6 all three.
void MenuPlay::LockBoosts(int32_t level) {
    const bool aimOpen = level >= 5;
    const bool switchOpen = level >= 4;
    const bool movesOpen = level >= 6;
    const bool open[] = {aimOpen, switchOpen, movesOpen};
    for (size_t slot = 0; slot < boosts_.size(); ++slot) {
        const BoostSlot& boost = boosts_[slot];
        UiObjects::SetShown(boost.locked.Get(), !open[slot]);
        if (boost.button) boost.button->SetInteractable(open[slot]);
    }
    // Boosts that are still locked lose their "Info" badge. From level 6 on no branch applies, and
    // all three keep the badges OnEnable gave them.
    if (level <= 3) {
        for (const BoostSlot& boost : boosts_)
            UiObjects::SetShown(boost.info.Get(), false);
    } else if (level == 4) {
        UiObjects::SetShown(boosts_[kAim].info.Get(), false);
        UiObjects::SetShown(boosts_[kMoves].info.Get(), false);
    } else if (level == 5) {
        UiObjects::SetShown(boosts_[kMoves].info.Get(), false);
        UiObjects::SetShown(boosts_[kMoves].add.Get(), false);
    }
}

// The mask covers the same half second in which Play ignores presses. If the window is hidden
// during the wait, the next opening on the map starts the routine again.
engine::Routine MenuPlay::Opening() {
    UiObjects::SetShown(mask.Get(), true);
    co_await engine::WaitSeconds(kOpeningSeconds);
    ShowStars();
    UiObjects::SetShown(mask.Get(), false);
    ShowGuide();
    tweening = false;
}

void MenuPlay::OnDisable() {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::Map);
}

// --- stars ---

int32_t MenuPlay::StoredStars() {
    // Stars are kept under a separate key for each level, and a level with nothing stored counts
    // as zero.
    return engine::Prefs::GetInt(AnimationManager::GetLevelKey(engine::Prefs::GetInt("OpenLevel", 0)), 0);
}

// Only turns stars on, so it can run twice without harm but depends on OnEnable having hidden
// them. With two stars earned, the first two light up and the win mark shows.
void MenuPlay::ShowStars() {
    const int32_t earned = StoredStars();
    for (int32_t i = 0; i < earned && i < static_cast<int32_t>(stars.size()); ++i)
        UiObjects::SetShown(stars[static_cast<size_t>(i)].Get(), true);
    UiObjects::SetShown(win.Get(), earned > 0);
}

void MenuPlay::CheckWin() {
    engine::Transform* panel = image ? image->transform() : nullptr;
    if (StoredStars() <= 0) {
        UiObjects::SetShown(win.Get(), false);
        // Without stars the panel sits 150 units higher on the map, while in the play scene it is
        // left where it is.
        if (panel && !InPlayScene()) panel->SetLocalPosition({0.f, 150.f, 0.f});
    } else {
        UiObjects::SetShown(win.Get(), true);
        if (panel) panel->SetLocalPosition({0.f, 0.f, 0.f});
    }
    if (engine::Prefs::GetInt("Win", 0) != 0) return;
    // This overrides the result above. On a retry with two stored stars and "Win" at 0, the panel
    // is centred but the win mark ends up hidden; any other "Win" value keeps what the stars
    // decided.
    if (InPlayScene()) UiObjects::SetShown(win.Get(), false);
}

void MenuPlay::OnAnimationFinished() {
    ShowStars();
    ShowGuide();
}

// The map's steps point into this window. In the play scene it is the retry window, and play must
// not start under it, so the guidance waits for the target banner there.
void MenuPlay::ShowGuide() {
    if (InPlayScene()) return;
    if (GuideManagers* guide = GuideManagers::instance.Get()) guide->ShowGuide();
}
