/*
 * Turns button presses and the window's own name into changes of play status, moves, gems, lives,
 * audio prefs and scene. Handlers reach shared objects through their instance pointers and test
 * them first, so a scene without one usually skips just that step. Status changes pass through
 * SetStatus, and trips to the map through GoToMap, whose loading screen doubles as its busy flag.
 * Paid actions compare the gems with the price, then spend, then give what was bought. The audio
 * switches write the prefs that AudioSettingsUI reads back when it is enabled.
 */
#include "meta/AnimationManager.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "field/EnegyBall.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "field/PreLevelBoosts.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "meta/MenuComplete.h"
#include "meta/MenuManager.h"
#include "meta/SceneLoader.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"
#include "services/AdMobManager.h"
#include "services/GameAnalytics.h"
#include "meta/MapScene.h"

namespace {

constexpr float kVideoContinueMoves = 12.0f;

// Gives the level editor's settings when there is one and otherwise a default-built set that lives
// as long as the program, so callers need no null check and may hold the reference.
const LevelEditorSettings& Settings() {
    static const LevelEditorSettings builtIn;
    return LevelEditorBase::THIS ? static_cast<const LevelEditorSettings&>(*LevelEditorBase::THIS) : builtIn;
}

}  // namespace

// --- shared steps ---

InitScript* AnimationManager::Store() {
    InitScript* store = InitScript::Instance.Get();
    if (!store) engine::LogError("The scene has no progress store (InitScript)");
    return store;
}

// Without a GameEvent the change is dropped silently, and Status() goes on answering Loading.
void AnimationManager::SetStatus(GameState status) {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(status);
}

GameState AnimationManager::Status() {
    const GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

bool AnimationManager::InPlayScene() {
    return engine::SceneManager::activeSceneName() == SceneLoader::kGame;
}

// Pads to three digits, so 7 gives 007 and 499 stays as it is. Stored progress is found by this
// exact text, so a new format would lose it. The buffer has room for the longest int.
std::string AnimationManager::GetLevelKey(int number) {
    char key[40];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", number);
    return key;
}

// --- opening and closing ---

void AnimationManager::OnEnable() {
    if (PlayOnEnable) SoundBase::Play(&SoundBase::swish, 0);
}

void AnimationManager::OnFinished() {
    engine::Log("Finished");
    // Windows without a MenuComplete beside this component just log the line.
    if (MenuComplete* win = gameObject()->GetComponent<MenuComplete>()) win->OnAnimationFinished();
}

void AnimationManager::PlaySoundButton() {
    SoundBase::Play(&SoundBase::click);
}

void AnimationManager::Close() {
    StartRoutine(CloseRoutine());
}

engine::Routine AnimationManager::CloseRoutine() {
    co_await engine::WaitSeconds(0.5f);
}

// The name tests are separate ifs, not a chain, so one close can pass through several steps. Their
// order matters: the status set by a name is what the later pause test sees.
void AnimationManager::CloseMenu() {
    engine::GameObject* window = gameObject();
    const std::string& name = window->name();
    engine::Transform* parent = window->transform()->parent();
    // Found on the direct parent, so the manager hears of the close when the window sits right
    // under it, and before any name branch acts.
    if (MenuManager* manager = parent ? parent->GetComponent<MenuManager>() : nullptr) manager->OnCloseMenuEvent();
    if (name == "PreFailedBanner") SetStatus(GameState::GameOver);
    if (name == "MenuComplete") GoToMap();
    if (name == "MenuGameOver") GoToMap();
    // A daily bonus closed without collecting still lets the map's arrival go on.
    if (name == "MenuDailyBonus") {
        if (MapScene* map = MapScene::instance.Get()) map->CheckNewStars();
    }
    if (name == "Tutorial") {
        SetStatus(GameState::Playing);
        if (GuideManagers* guide = GuideManagers::instance.Get()) guide->isGuiding = false;
    }
    // Closing the play window inside a level means leaving it; on the map the window is just
    // hidden.
    if (name == "MenuPlay" && InPlayScene()) GoToMap();
    // Read after the branches above: a tutorial has already set Playing and a failed banner
    // GameOver, so neither is turned into WaitAfterClose here.
    if (InPlayScene() && Status() == GameState::Pause) SetStatus(GameState::WaitAfterClose);
    SoundBase::Play(&SoundBase::click);
    // GoToMap does not hide the window that called it, so this hides it in those branches too.
    window->SetActive(false);
}

void AnimationManager::GoToMap() {
    engine::Log(gameObject()->name());
    if (MenuManager* manager = MenuManager::Instance.Get()) {
        // A visible loading screen means a load is already under way. Without a MenuManager there
        // is no such guard, and the load starts at once.
        if (manager->Loading && manager->Loading->activeInHierarchy()) return;
        UiObjects::SetShown(manager->Loading.Get(), true);
    }
    SoundBase::Play(&SoundBase::click);
    engine::Log("Load map scene");
    SceneLoader::LoadAsync(SceneLoader::kMap);
}

void AnimationManager::Pause() {
    // The listed states are left as they are, so a pause cannot overwrite a result or banner that
    // play is waiting on. Any other state, Loading included, becomes Pause.
    switch (Status()) {
        case GameState::WaitForPopup:
        case GameState::OutOfMoves:
        case GameState::BlockedGame:
        case GameState::WinProccess:
        case GameState::PrePlayBanner:
            return;
        default:
            SetStatus(GameState::Pause);
    }
}

void AnimationManager::ShowMenu(engine::GameObject* menu) {
    UiObjects::SetShown(menu, true);
}

void AnimationManager::ShowLoading(engine::GameObject* loading) {
    UiObjects::SetShown(loading, true);
}

void AnimationManager::LoseLifeAndGoMap() {
    if (AdMobManager* ads = AdMobManager::instance.Get()) ads->OnLevelFinished();
    // The events below are sent even when GoToMap returns early because a load is already running.
    GoToMap();
    const std::string level = GameAnalytics::LevelText(engine::Prefs::GetInt("OpenLevel", 0));
    GameAnalytics::Event("ExitLevel", level);
    GameAnalytics::Event("LevelFaild", level);
}

// --- play buttons ---

void AnimationManager::Play() {
    // One handler serves several play buttons; a window with any other name does nothing here.
    const std::string& name = gameObject()->name();
    if (name == "PreFailedBanner") {
        ContinueForGems();
    } else if (name == "MenuGameOver" || name == "PlayMain") {
        GoToMap();
    } else if (name == "MenuPlay") {
        StartLevel();
    }
}

void AnimationManager::ContinueForGems() {
    InitScript* store = Store();
    const LevelEditorSettings& settings = Settings();
    // Exactly FailedCost gems are enough. With fewer, nothing changes and the banner stays open.
    if (!store || InitScript::Gems < settings.FailedCost) return;
    store->SpendGems(settings.FailedCost);
    // Adds to the present limit instead of replacing it, and does so before the status changes, so
    // play resumes with the moves in place.
    LevelData::LimitAmount(LevelData::LimitAmount() + static_cast<float>(settings.ExtraFailedMoves));
    SetStatus(GameState::WaitAfterClose);
    gameObject()->SetActive(false);
    SoundBase::Play(&SoundBase::buyLife);
    if (EnegyBall* meter = EnegyBall::instance.Get()) meter->CheckEnegyProgress();
    GameAnalytics::ItemBought("item.use.re5", 1, 50.0);
}

void AnimationManager::StartLevel() {
    // Unlimited life lets the level start even with no lives left; otherwise the life shop opens
    // and nothing is loaded.
    if (InitScript::Lifes < 1 && !InitScript::IsUnlimitedLife()) {
        BuyLifeShop();
        return;
    }
    // Set before the scene load so that the level finds it ready; during unlimited life it is
    // false.
    InitScript::LifeSpendable = !InitScript::IsUnlimitedLife();
    if (MenuManager* manager = MenuManager::Instance.Get()) {
        // Hiding its own object does not stop this method: the load and the events below still
        // run. Without a manager the window stays visible and the level loads all the same.
        gameObject()->SetActive(false);
        UiObjects::SetShown(manager->Loading.Get(), true);
    }
    SceneLoader::LoadAsync(SceneLoader::kGame);
    GameAnalytics::LevelStart(engine::Prefs::GetInt("OpenLevel", 1));
    // Pairs each boost flag with its analytics item. The flags are independent, so with aim and
    // extra moves chosen two events go out, and with none chosen no event does.
    const std::pair<bool, const char*> chosen[] = {{PreLevelBoosts::AimBoost, "item.use.line"},
                                                   {PreLevelBoosts::ExtraMovesBoost, "item.use.add3"},
                                                   {PreLevelBoosts::ExtraSwitchBallsBoost, "item.use.threechange"}};
    for (const auto& [boost, item] : chosen) {
        if (boost) GameAnalytics::ItemUsed(item, 1, 30.0);
    }
}

// --- lives ---

void AnimationManager::BuyLifeShop() {
    SoundBase::Play(&SoundBase::click);
    // At or above the cap there is nothing to sell, so the press makes its click and ends.
    if (InitScript::Lifes >= InitScript::CapOfLife) return;
    if (MenuManager* manager = MenuManager::Instance.Get()) manager->ShowLifeShop();
}

void AnimationManager::BuyLife(engine::GameObject* /*button*/) {
    // Lives cost nothing while they are unlimited, so the window closes without taking gems.
    if (InitScript::IsUnlimitedLife()) {
        CloseMenu();
        return;
    }
    InitScript* store = Store();
    const int32_t price = Settings().CostIfRefill;
    // Too few gems leaves the window open and the balance untouched; a balance equal to the price
    // is enough.
    if (!store || InitScript::Gems < price) return;
    store->SpendGems(price);
    store->AddLife(1);
    CloseMenu();
    GameAnalytics::ItemBought("item.use.buylife", 1, 50.0);
}

void AnimationManager::RestartLevel() {
    if (InitScript::Lifes < 1) {
        BuyLifeShop();
        return;
    }
    SceneLoader::Load(engine::SceneManager::activeSceneName());
}

void AnimationManager::PlayTutorial() {
    SetStatus(GameState::Playing);
}

void AnimationManager::GoOnFailed() {
    LevelData::LimitAmount(LevelData::LimitAmount() + kVideoContinueMoves);
    SetStatus(GameState::WaitAfterClose);
    gameObject()->SetActive(false);
}

// --- other windows ---

void AnimationManager::ShowAds() {
    // Ads: AdMobManager::SetCurrentReward(GetGems) when this window is "VideoAds"
}

void AnimationManager::ShowAdsWin() {
    if (MenuManager* manager = MenuManager::Instance.Get()) manager->ShowAdsWin();
}

void AnimationManager::ShowGameOver() {
    SoundBase::Play(&SoundBase::gameOver);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // The window is looked up under the canvas by name, so renaming either object in the scene
    // leaves just the sound.
    if (canvas) UiObjects::SetShown(UiObjects::Child(*canvas, "MenuGameOver"), true);
}

void AnimationManager::OnClickSignIn() {
    if (MenuManager* manager = MenuManager::Instance.Get()) UiObjects::SetShown(manager->MenuDailyBonus.Get(), true);
}

void AnimationManager::OnClickStorage() {
    if (MenuManager* manager = MenuManager::Instance.Get()) manager->ShowStorage();
    GameAnalytics::PageBegin("starchestpage");
}

void AnimationManager::ShowSettings(engine::GameObject* menuSettings) {
    if (menuSettings) menuSettings->SetActive(!menuSettings->activeSelf());
}

void AnimationManager::Quit() {
    if (InPlayScene()) {
        GoToMap();
    } else {
        engine::Application::Quit();
    }
}

// --- audio switches ---

bool AnimationManager::FollowSwitch(engine::GameObject* Off) {
    // `Off` is only read, never switched here: when it is visible the result is on and the "On"
    // marker is shown. A null `Off` counts as off.
    const bool on = Off && Off->activeSelf();
    engine::Transform* parent = Off ? Off->transform()->parent() : nullptr;
    engine::Transform* onMarker = parent ? parent->Find("On") : nullptr;
    if (onMarker) onMarker->gameObject()->SetActive(on);
    return on;
}

void AnimationManager::SoundOff(engine::GameObject* Off) {
    const bool on = FollowSwitch(Off);
    InitScript::sound = on;
    SoundBase* registry = SoundBase::Instance.Get();
    if (registry && registry->audioSource) registry->audioSource->volume = on ? 1.0f : 0.0f;
    // Must come before the mixer step below, which reads this pref back: switching off stores 0
    // and so sends -80 to the mixer.
    engine::Prefs::SetInt("Sound", on ? 1 : 0);
    engine::Prefs::Save();
    if (registry && registry->mixer) registry->mixer->SetFloat("soundVolume", engine::Prefs::GetInt("Sound") == 0 ? -80.f : 1.f);
}

// The state is kept as a float, 1 or 0, and AudioSettingsUI reads it as a float too, so both ends
// must keep that type. With no "Music" object in the scene the choice is still saved.
void AnimationManager::MusicOff(engine::GameObject* Off) {
    const bool on = FollowSwitch(Off);
    InitScript::music = on;
    const float volume = on ? 1.0f : 0.0f;
    engine::GameObject* music = engine::GameObject::Find("Music");
    if (auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr) source->volume = volume;
    engine::Prefs::SetFloat("Music", volume);
    engine::Prefs::Save();
}

#ifndef NDEBUG
// --- developer shortcuts ---

void AnimationManager::OpenAllLevels() {
    // Covers levels 1 to 499, with three stars each.
    for (int level = 1; level < 500; ++level)
        engine::Prefs::SetInt(GetLevelKey(level), 3);
}

void AnimationManager::SaveLevelStarsCount(int level, int starsCount) {
    engine::Prefs::SetInt(GetLevelKey(level), starsCount);
}

void AnimationManager::ClearData() {
    // Takes the settings along with the progress: afterwards "Sound" reads as its default of 0,
    // which AudioSettingsUI shows as off.
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    engine::Log("Player prefs cleared");
}

void AnimationManager::Win() {
    SetStatus(GameState::WinProccess);
}

void AnimationManager::Lose() {
    // Emptied before the status changes, so code that reacts to OutOfMoves already finds 0 moves.
    LevelData::LimitAmount(0);
    SetStatus(GameState::OutOfMoves);
}
#endif
