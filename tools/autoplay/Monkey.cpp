/*
 * Feeds the running game random input from a seeded generator and judges how it holds up. Run
 * boots the game and repeats Act, which makes one gesture and then idles for a few frames. Each
 * frame passes through Step, which counts it and calls Watch to compare the game's state with the
 * frame before. Two checks can end the run early through the shared report: Watch marks it stuck,
 * and Run marks a failure from the captured log. Both are read between gestures, so a gesture once
 * begun is completed.
 */
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/HeadlessGame.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "content/GuidanceTemplates.h"
#include "content/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "field/EnumNames.h"
#include "field/LevelData.h"
#include "engine/ui/Image.h"
#include "meta/CircleGuidance.h"
#include "meta/GuideManagers.h"
#include "meta/InitScript.h"
#include "meta/LevelsMap.h"
#include "meta/MenuManager.h"
#include "platform/levelmap/MapLevel.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// The engine reports an exception that escaped a callback or a routine step with this in its line.
constexpr const char* kEscapedException = " failed: ";

constexpr std::array kKeys{engine::KeyCode::Escape, engine::KeyCode::Space, engine::KeyCode::Return,
                           engine::KeyCode::Backspace, engine::KeyCode::A, engine::KeyCode::UpArrow};

// "-" means there is no status holder, "?" a status value without a known name.
std::string StatusName() {
    const GameEvent* holder = GameEvent::Instance.Get();
    if (!holder) return "-";
    return std::string(EnumMemberName<GameState>(static_cast<int32_t>(holder->GameStatus())).value_or("?"));
}

glm::vec2 ToScreen(glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The windows open now: the active children of each canvas.
std::string OpenWindows() {
    std::string names;
    for (const engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>()) {
        const engine::Transform* root = canvas->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            const engine::GameObject* child = root->GetChild(i)->gameObject();
            // Commas close each name, so the text changes whenever a window opens or closes, which
            // is what Signature needs.
            if (child->activeSelf()) names += child->name() + ",";
        }
    }
    return names;
}

}  // namespace

// The generator is the monkey's own, seeded like the engine's in Boot, so its draws do not shift
// the game's random sequence.
Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {}

Monkey::Report Monkey::Run() {
    report_ = {};
    Boot();
    {
        // The capture lives only for this block: errors logged while booting or shutting down are
        // not counted.
        engine::logging::Capture log;
        // A lower bound for a clean run rather than an exact length: the last Act runs to its end,
        // so the report may show some more frames.
        const long frames = static_cast<long>(options_.seconds / kFrameTime);
        while (report_.frames < frames && report_.result == "clean") {
            Act();
            for (const engine::LogEntry& entry : log.entries()) {
                // Other errors are let pass; only a line with the marker counts as an escaped
                // exception.
                if (entry.level == engine::LogLevel::Error && entry.message.find(kEscapedException) != std::string::npos)
                    report_.failures.push_back(entry.message);
            }
            // Emptied after each gesture, so that a line is not collected twice.
            log.Clear();
            // Set after Act, so a failure replaces a "stuck" found during the same gesture.
            if (!report_.failures.empty()) report_.result = "failure";
        }
    }
    // Read while the engine is still up, before Shutdown.
    report_.lives = InitScript::Lifes;
    report_.gems = InitScript::Gems;
    Shutdown();
    return report_;
}

void Monkey::Boot() {
    using namespace engine;
    session_.Boot(options_.dataDir, "monkey", options_.assets, options_.seed, kScreenWidth, kScreenHeight);
    GuidanceTemplates::EnsureManager();
    SceneManager::LoadScene(StartScene::kName);
    Step();
}

void Monkey::Shutdown() {
    session_.Shutdown();
}

void Monkey::Step() {
    engine::Engine::Frame(kFrameTime);
    // Counted before Watch, which measures the unchanged time in this count. Boot's own step is
    // already frame 1.
    ++report_.frames;
    Watch();
}

void Monkey::Act() {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> pause(1, 40);
    // Out of ten equal chances, three are taps anywhere, three taps on a reachable target, two
    // drags, one a long press and one a key.
    switch (kind(random_)) {
        case 0:
        case 1:
        case 2:
            Tap(RandomPoint());
            break;
        case 3:
        case 4:
        case 5:
            Tap(ReachablePoint());
            break;
        case 6:
        case 7:
            Drag(RandomPoint(), RandomPoint(), std::uniform_int_distribution<int>(2, 40)(random_));
            break;
        case 8:
            Hold(RandomPoint(), std::uniform_int_distribution<int>(10, 90)(random_));
            break;
        default:
            PressKey();
            break;
    }
    // Idles 1 to 40 frames, but no longer once Watch has ended the run.
    for (int frames = pause(random_); frames > 0 && report_.result == "clean"; --frames) Step();
}

glm::vec2 Monkey::RandomPoint() {
    std::uniform_real_distribution<float> x(0.f, static_cast<float>(kScreenWidth));
    std::uniform_real_distribution<float> y(0.f, static_cast<float>(kScreenHeight));
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // each time.
    return {x(random_), y(random_)};
}

// The centre of something a tap reaches: an interactable button that no window covers, or an open
// level; a random point when there is none.
glm::vec2 Monkey::ReachablePoint() {
    std::vector<glm::vec2> targets;
    for (const engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (!button->interactable()) continue;
        const glm::vec2 centre = ToScreen(button->transform()->position());
        const engine::Graphic* top = engine::EventSystem::Raycast(centre);
        // The topmost graphic at the centre has to belong to the button's own subtree; otherwise
        // something else lies over it and would take the tap.
        if (top && top->transform()->IsChildOf(button->transform())) targets.push_back(centre);
    }
    // A guide step's target: the one thing that takes a tap while the step shows.
    const CircleGuidance* guide = CircleGuidance::instance.Get();
    if (const engine::Image* target = guide && GuideManagers::Guiding() ? guide->target.Get() : nullptr;
        target && target->gameObject()->activeInHierarchy())
        targets.push_back(ToScreen(target->transform()->position()));
    // The map's open levels, while no window covers them.
    const MenuManager* menus = MenuManager::Instance.Get();
    if (!menus || !menus->AnyWindowOpen()) {
        for (const MapLevel* level : engine::Object::FindObjectsOfType<MapLevel>()) {
            if (!LevelsMap::IsLevelLocked(level->Number)) targets.push_back(ToScreen(level->transform()->position()));
        }
    }
    const auto onScreen = [](glm::vec2 point) {
        return point.x >= 0.f && point.y >= 0.f && point.x <= kScreenWidth && point.y <= kScreenHeight;
    };
    // Levels scrolled out of view and buttons beyond the edges are dropped, as a tap there would
    // reach nothing.
    targets.erase(std::remove_if(targets.begin(), targets.end(), [&](glm::vec2 p) { return !onScreen(p); }),
                  targets.end());
    // Also guards the draw below: with no targets, size() - 1 would wrap round to a huge index.
    if (targets.empty()) return RandomPoint();
    return targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
}

void Monkey::Tap(glm::vec2 screen) {
    engine::Input::InjectMouseButton(0, true, screen);
    Step();
    engine::Input::InjectMouseButton(0, false, screen);
    Step();
}

// One move a frame. With 4 frames the pointer passes 25, 50 and 75 percent of the way and ends
// exactly on the end point, where it is released.
void Monkey::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    engine::Input::InjectMouseButton(0, true, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        engine::Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    engine::Input::InjectMouseButton(0, false, to);
    Step();
}

void Monkey::Hold(glm::vec2 screen, int frames) {
    engine::Input::InjectMouseButton(0, true, screen);
    for (int i = 0; i < frames; ++i) Step();
    engine::Input::InjectMouseButton(0, false, screen);
    Step();
}

void Monkey::PressKey() {
    // Drawn as an index, so the order of kKeys is part of what a seed reproduces.
    const engine::KeyCode key = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random_)];
    engine::Input::InjectKey(key, true);
    Step();
    engine::Input::InjectKey(key, false);
    Step();
}

std::string Monkey::Screen() const {
    return engine::SceneManager::activeSceneName() + "/" + StatusName();
}

std::string Monkey::Signature() const {
    std::ostringstream text;
    text << Screen() << "|" << OpenWindows() << "|" << mainscript::Score() << "|" << LevelData::LimitAmount()
         << "|" << InitScript::Lifes << "|" << InitScript::Gems;
    // The camera's height makes scrolling count as a change, even when scene, windows and numbers
    // stay the same.
    if (const engine::Camera* camera = engine::Camera::main()) text << "|" << camera->transform()->position().y;
    return text.str();
}

void Monkey::Watch() {
    const std::string screen = Screen();
    if (report_.screens.empty() || report_.screens.back() != screen) {
        report_.screens.push_back(screen);
        // Keeps the latest entries: the thirteenth pushes out the oldest.
        if (report_.screens.size() > kScreensKept) report_.screens.erase(report_.screens.begin());
    }
    const std::string signature = Signature();
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        // Any change restarts the clock. If it last changed at frame 600, the run turns "stuck"
        // around frame 2400, 30 seconds later at 60 frames a second.
        sameSince_ = report_.frames;
    } else if (static_cast<float>(report_.frames - sameSince_) * kFrameTime >= kStuckSeconds) {
        report_.result = "stuck";
    }
}

std::string Monkey::Report::ToJsonLine(unsigned seed) const {
    // This JSON type sorts its keys by name, so the written order differs from the one here.
    nlohmann::json line = {{"monkey", seed}, {"result", result},     {"frames", frames}, {"screens", screens},
                           {"lives", lives},  {"gems", gems},        {"failures", failures}};
    return line.dump();
}
