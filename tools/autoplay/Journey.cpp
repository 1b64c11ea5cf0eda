/*
 * Drives the game from the title through a number of levels with injected pointer input and writes
 * a JSON line for each one. Run alternates between ReachPlay, an AutoPlayer on the level now
 * shown, and ReturnToMap. Both ways poll the scene each pass and let ActOnScreen choose a single
 * tap or drag, then run frames so the game can answer it. Nothing is remembered about where in the
 * menus the journey stands: each decision is read afresh from the active scene, the guide and the
 * open windows. Boot has to come first, and the session's engine stays up for all the levels.
 */
#include "tools/autoplay/Journey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "content/GuidanceTemplates.h"
#include "content/StartScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/LevelEditorBase.h"
#include "engine/ui/Image.h"
#include "meta/CircleGuidance.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "play/GameEvent.h"
#include "platform/levelmap/MapLevel.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/HeadlessGame.h"

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// Frames between two taps, so that a window's opening tween and its button's re-enable have passed.
constexpr int kTapPause = 45;
// What the map does on arrival before the player may touch it.
constexpr float kArrivalSeconds = 0.2f;

// Loading stands in while no status holder exists, so a test for Playing simply fails between
// scenes.
GameState Status() {
    const GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

// Without a main camera the world position is taken as the screen position.
glm::vec2 ToScreen(glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// A window that is unset, or whose parent is inactive, counts as not shown.
bool Shown(const MenuManager::Window& window) {
    const engine::GameObject* object = window.Get();
    return object && object->activeInHierarchy();
}

// The windows of the scene's window manager, in the order a player deals with them.
std::vector<const MenuManager::Window*> Windows(const MenuManager& menus) {
    // The order is a priority: OpenWindow returns the first one shown. With MenuLifeShop and
    // MenuPlay both open, the life shop is handled first and the play window once it is gone.
    return {&menus.Loading,       &menus.MenuLifeShop,   &menus.MenuDailyBonus, &menus.StorageWin,
            &menus.RewardWin,     &menus.MenuRate,       &menus.MenuAds,        &menus.CongratulationsMenu,
            &menus.MenuTutorial,  &menus.MenuBoostShop,  &menus.MenuSettings,   &menus.MenuQuit,
            &menus.MenuPause,     &menus.PreFailedBanner, &menus.MenuWin,        &menus.MenuPlay,
            &menus.PrePlayBanner, &menus.PreWinBanner,   &menus.MenuFailed};
}

// Depth first, and a match is returned before its own children are looked at. An inactive child is
// skipped with everything below it, so a hidden button of the same name is passed over. The
// starting transform itself is not compared.
engine::GameObject* FindActive(engine::Transform* under, const std::string& name) {
    for (int i = 0; i < under->childCount(); ++i) {
        engine::Transform* child = under->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindActive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Journey::Journey(Options options) : options_(std::move(options)) {}

bool Journey::Run(std::ostream& out) {
    Boot();
    bool fine = true;
    for (int played = 0; played < options_.levels && fine; ++played) {
        screens_.clear();
        // Running out of lives is a normal end: the loop stops with fine still true, so Run
        // returns true and no "stuck" line follows.
        if (OutOfLives()) {
            nlohmann::ordered_json line = {{"journey", "out of lives"}, {"seed", options_.seed},
                                           {"lives", InitScript::Lifes}, {"gems", InitScript::Gems}};
            out << line.dump() << std::endl;
            break;
        }
        if (!ReachPlay()) {
            fine = false;
            break;
        }
        // Read after ReachPlay, when the level has been chosen and its play scene is up.
        const int level = engine::Prefs::GetInt("OpenLevel", 1);
        AutoPlayer::Options play;
        play.level = level;
        play.seed = options_.seed;
        play.aimErrorDegrees = options_.aimErrorDegrees;
        // A new player for each level, so shot counts and refused aims start empty. PlayShownLevel
        // leaves the engine running, which the way back to the map needs.
        AutoPlayer player(play);
        PlayReport report = player.PlayShownLevel();
        // A stuck play skips the way back, since the && stops there. The level's line is written
        // below in either case, before the loop ends.
        fine = report.result != "stuck" && ReturnToMap();
        // Parsed into an ordered object so that the autoplayer's keys keep their order and the
        // journey's own follow at the end.
        nlohmann::ordered_json line = nlohmann::ordered_json::parse(report.ToRepeatableJsonLine());
        line["screens"] = screens_;
        line["lives"] = InitScript::Lifes;
        line["gems"] = InitScript::Gems;
        out << line.dump() << std::endl;
    }
    if (!fine) {
        nlohmann::ordered_json line = {{"journey", "stuck"}, {"seed", options_.seed}, {"at", stuckAt_}, {"screens", screens_}};
        out << line.dump() << std::endl;
    }
    Shutdown();
    return fine;
}

void Journey::Boot() {
    session_.Boot(options_.dataDir, "journey", options_.assets, options_.seed, kScreenWidth, kScreenHeight);
    GuidanceTemplates::EnsureManager();
    engine::SceneManager::LoadScene(StartScene::kName);
    Step();
}

void Journey::Shutdown() {
    session_.Shutdown();
}

void Journey::Step() {
    engine::Engine::Frame(kFrameTime);
}

bool Journey::ReachPlay() {
    // A level under a guide step does not count as playing yet: the autoplayer would aim while the
    // guide waits for its tap, so ActOnScreen goes on tapping the guide's target first.
    const auto playing = [] {
        return engine::SceneManager::activeSceneName() == "game" && Status() == GameState::Playing &&
               !GuideManagers::Guiding();
    };
    for (float waited = 0.f; waited < kScreenSeconds; waited += kFrameTime) {
        if (playing()) return true;
        if (ActOnScreen()) {
            // The pause ends as soon as play begins, so that the autoplayer takes over on that
            // frame.
            for (int i = 0; i < kTapPause && !playing(); ++i) Step();
        } else {
            Step();
        }
    }
    // The scene and window are recorded here, while they still show what stopped answering.
    stuckAt_ = "on the way to play: " + engine::SceneManager::activeSceneName() + " " + OpenWindowName();
    return false;
}

bool Journey::ReturnToMap() {
    // The map scene can be active with the loading window still over it, so both are checked.
    const auto onMap = [] {
        const MenuManager* menus = MenuManager::Instance.Get();
        return engine::SceneManager::activeSceneName() == "map" && menus && !Shown(menus->Loading);
    };
    for (float waited = 0.f; waited < kScreenSeconds; waited += kFrameTime) {
        if (onMap()) {
            // The map charges a life for a level left unfinished a moment after it shows.
            for (float settle = 0.f; settle < kArrivalSeconds; settle += kFrameTime) Step();
            return true;
        }
        if (ActOnScreen()) {
            for (int i = 0; i < kTapPause && !onMap(); ++i) Step();
        } else {
            Step();
        }
    }
    stuckAt_ = "on the way back to the map: " + engine::SceneManager::activeSceneName() + " " + OpenWindowName();
    return false;
}

engine::GameObject* Journey::OpenWindow() const {
    const MenuManager* menus = MenuManager::Instance.Get();
    if (!menus) return nullptr;
    for (const MenuManager::Window* window : Windows(*menus))
        if (Shown(*window)) return window->Get();
    return nullptr;
}

// No life left, none coming soon enough to wait for, and too few gems to buy one.
bool Journey::OutOfLives() {
    // Without settings the price is 0, and a gem count of 0 is then not too few. With a price of
    // 12, no lives and 10 gems end the journey, while 12 gems let it go on to the life shop's Buy.
    const LevelEditorBase* settings = LevelEditorBase::THIS;
    const int price = settings ? settings->CostIfRefill : 0;
    return InitScript::Lifes <= 0 && !InitScript::IsUnlimitedLife() && InitScript::Gems < price;
}

std::string Journey::OpenWindowName() const {
    const engine::GameObject* open = OpenWindow();
    return open ? open->name() : "";
}

void Journey::NoteScreen(const std::string& screen) {
    // Drops repeats in a row only, because the same screen is noted on each pass. A window that
    // comes back after another one is listed again.
    if (screens_.empty() || screens_.back() != screen) screens_.push_back(screen);
}

// Checks from the outermost layer inwards: title, guide step, open window, bare map. The result
// steers the caller: true is followed by the tap pause, false by a single frame before the next
// look.
bool Journey::ActOnScreen() {
    const std::string& scene = engine::SceneManager::activeSceneName();
    if (scene == StartScene::kName) {
        NoteScreen("PlayMain");
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas && TapButton(canvas, "PlayButton");
    }
    // A guide step over the screen takes the tap on the target it points at (level 1's pictures are a window).
    const CircleGuidance* guide = CircleGuidance::instance.Get();
    const engine::Image* target = guide && GuideManagers::Guiding() ? guide->target.Get() : nullptr;
    if (target && guide->gameObject()->activeInHierarchy() && target->gameObject()->activeInHierarchy()) {
        NoteScreen("Guide");
        Tap(ToScreen(target->transform()->position()));
        return true;
    }
    const MenuManager* menus = MenuManager::Instance.Get();
    if (!menus) return false;
    // Notes all the windows open now, not just the one acted on, so a window lying under another
    // still appears in the line.
    for (const MenuManager::Window* window : Windows(*menus))
        if (Shown(*window) && window != &menus->Loading) NoteScreen(window->Get()->name());
    engine::GameObject* open = OpenWindow();
    // With no window open only the map offers something to tap; in other scenes the caller waits.
    if (!open) return scene == "map" && TapNextLevel();
    if (Shown(menus->Loading) || Shown(menus->PrePlayBanner) || Shown(menus->PreWinBanner))
        return false;  // these go on by themselves
    const auto is = [open](const MenuManager::Window& window) { return window.Get() == open; };
    // On the map this window leads into the level. Elsewhere it is closed, as the journey is then
    // heading back to the map.
    if (is(menus->MenuPlay)) return TapButton(open, scene == "map" ? "Play" : "Close");
    if (is(menus->MenuWin)) return TapButton(open, "Next");
    // TapButton fails without tapping when a button is missing or disabled, so Close is tried only
    // if Buy cannot be pressed.
    if (is(menus->MenuLifeShop)) return TapButton(open, "Buy") || TapButton(open, "Close");
    // The day's gift is collected, and its fly-in watched to the end (the window then closes itself).
    if (is(menus->MenuDailyBonus)) {
        if (TapButton(open, "Collect")) return true;
        // Once today's date is stored the gift has been taken, and false lets the fly-in run on.
        // Close is the fallback for a window whose gift cannot be collected.
        const bool collected = engine::Prefs::GetString("LoginDate", "") == engine::Clock::Now().ToDateString();
        return !collected && TapButton(open, "Close");
    }
    return TapButton(open, "Close") || TapButton(open, "Ok");
}

bool Journey::TapButton(engine::GameObject* under, const std::string& name) {
    engine::GameObject* target = FindActive(under->transform(), name);
    const engine::Button* button = target ? target->GetComponent<engine::Button>() : nullptr;
    // Returning false before any input is injected is what lets callers chain alternatives with
    // ||.
    if (!button || !button->interactable()) return false;
    Tap(ToScreen(target->transform()->position()));
    return true;
}

// The highest open level of the map; when it stands off the screen, a drag brings it into view first.
bool Journey::TapNextLevel() {
    const MapLevel* next = nullptr;
    // Locked levels are left out, and the highest number wins whatever order the search returns.
    for (const MapLevel* level : engine::Object::FindObjectsOfType<MapLevel>())
        if (!level->IsLocked && (!next || level->Number > next->Number)) next = level;
    if (!next) return false;
    const glm::vec2 at = ToScreen(next->transform()->position());
    // Clear of the screen's bottom edge and of the header; a map that cannot scroll further shows it as it is.
    const float low = kScreenHeight * 0.03f, high = kScreenHeight * 0.85f;
    // After a drag that moved the marker by less than a pixel, the map is at the end of its scroll
    // and the marker is tapped where it stands. On the first look there is no earlier position, so
    // a drag is allowed.
    const bool stuckScroll = lastMarkerY_ && std::abs(*lastMarkerY_ - at.y) < 1.f;
    lastMarkerY_ = at.y;
    if ((at.y < low || at.y > high) && !stuckScroll) {
        // Aims to bring the marker to mid-screen, by at most 384 pixels a drag. A marker at y 1000
        // would need -520, which is clamped to -384, and the pointer goes from y 672 to 288.
        // Centring the path on the screen's middle keeps both ends well inside it.
        const float shift = std::clamp(kScreenHeight * 0.5f - at.y, -kScreenHeight * 0.4f, kScreenHeight * 0.4f);
        const glm::vec2 from{kScreenWidth * 0.5f, kScreenHeight * 0.5f - shift * 0.5f};
        Drag(from, from + glm::vec2(0.f, shift));
        // The level is not tapped yet: the next call measures the marker again and either drags on
        // or taps.
        return true;
    }
    // Forgotten with the tap, so that the next visit to the map does not compare with an old
    // position.
    lastMarkerY_.reset();
    NoteScreen("Level" + std::to_string(next->Number));
    Tap(at);
    return true;
}

// The pointer moves in twelve equal parts, one frame each, so the game sees a steady motion rather
// than a jump; the last move lands exactly on the end point.
void Journey::Drag(glm::vec2 from, glm::vec2 to) {
    constexpr int kSteps = 12;
    engine::Input::InjectMouseButton(0, true, from);
    Step();
    for (int i = 1; i <= kSteps; ++i) {
        engine::Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / kSteps));
        Step();
    }
    // Held still before the release, so that the map does not glide on.
    for (int i = 0; i < 6; ++i) Step();
    engine::Input::InjectMouseButton(0, false, to);
    Step();
}

// Press and release fall in separate frames, so that the game sees the button down for a frame.
void Journey::Tap(glm::vec2 screen) {
    engine::Input::InjectMouseButton(0, true, screen);
    Step();
    engine::Input::InjectMouseButton(0, false, screen);
    Step();
}
