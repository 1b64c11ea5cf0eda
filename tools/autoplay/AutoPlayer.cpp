#include "tools/autoplay/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "field/Ball.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tools/autoplay/AimPolicy.h"
#include "tools/autoplay/HeadlessGame.h"

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// Frames the launcher must stay ready before the player aims, so that its bubble has settled.
constexpr int kSettleFrames = 5;
// Frames to wait after a release for the shot to leave.
constexpr int kShotFrames = 30;
// Aims are kept this far inside the view, and below the buttons along the top of the screen.
constexpr float kViewMargin = 0.3f;
constexpr float kTopBand = 0.15f;
// Above the lowest aim height, so that a release always counts.
constexpr float kAboveLowest = 0.3f;
// Two aims this close are the same aim.
constexpr float kSameAim = 0.05f;
// The longest win sequence waited for.
constexpr float kWinSeconds = 60.0f;

glm::vec2 ToScreen(glm::vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return world;
    const glm::vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

glm::vec2 ToWorld(glm::vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return screen;
    const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

GameState Status() {
    const GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

Ball* CatapultBall(const mainscript& controller) {
    const engine::GameObject* slot = controller.boxCatapult.Get();
    const Square* cell = slot ? slot->GetComponent<Square>() : nullptr;
    return cell ? cell->Busy() : nullptr;
}

glm::vec2 LauncherPoint(const mainscript& controller) {
    const engine::GameObject* slot = controller.boxCatapult.Get();
    if (!slot) return {0.0f, 0.0f};
    const glm::vec3 position = slot->transform()->position();
    return {position.x, position.y};
}

// Inside the view, below its top band and above the lowest height a release counts at.
AimPolicy::AimArea AimArea(const mainscript& controller) {
    const glm::vec2 low = ToWorld({0.0f, 0.0f});
    const glm::vec2 high = ToWorld({static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
    const float top = high.y - (high.y - low.y) * kTopBand;
    return {{low.x + kViewMargin, controller.lowerLineAngle + kAboveLowest}, {high.x - kViewMargin, top}};
}

bool IsWin(GameState status) {
    return status == GameState::WinProccess || status == GameState::WinBanner || status == GameState::WinMenu;
}

bool IsLoss(GameState status) {
    return status == GameState::OutOfMoves || status == GameState::PreFailed || status == GameState::GameOver;
}

// A press there would go to a button (a boost, the lamp, pause), not to the launcher.
bool OverInterface(glm::vec2 world) {
    return engine::EventSystem::Raycast(ToScreen(world)) != nullptr;
}

void Press(glm::vec2 world) {
    engine::Input::InjectMouseButton(0, true, ToScreen(world));
}
void Drag(glm::vec2 world) {
    engine::Input::InjectMouseMove(ToScreen(world));
}
void Release(glm::vec2 world) {
    engine::Input::InjectMouseButton(0, false, ToScreen(world));
}

}  // namespace

AutoPlayer::AutoPlayer(Options options)
    : options_(std::move(options)), aimError_(options_.aimErrorDegrees, options_.seed, options_.level) {}

PlayReport AutoPlayer::Play() {
    const auto start = std::chrono::steady_clock::now();
    Boot();
    PlayReport report = PlayShownLevel();
    Shutdown();
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return report;
}

PlayReport AutoPlayer::PlayShownLevel() {
    frames_ = 0;
    shots_ = 0;
    lastShotFrame_ = 0;
    refused_.clear();
    aimError_ = AimError(options_.aimErrorDegrees, options_.seed, options_.level);
    while (!Result() && WaitUntilReady()) {
        if (Shoot()) {
            ++shots_;
            lastShotFrame_ = frames_;
            refused_.clear();
        }
    }
    if (Result() == "win") FinishWin();
    PlayReport report;
    report.result = Result().value_or("stuck");
    Fill(report);
    return report;
}

// Boots the engine as the game does for `--level`; the play scene brings the advertising and
// analytics services with it.
void AutoPlayer::Boot() {
    using namespace engine;
    session_.Boot(options_.dataDir, "autoplay", options_.assets, options_.seed, kScreenWidth, kScreenHeight);
    Prefs::SetInt("OpenLevel", options_.level);
    SceneManager::LoadScene(GameScene::kName);
}

void AutoPlayer::Shutdown() {
    session_.Shutdown();
}

void AutoPlayer::Step() {
    engine::Engine::Frame(kFrameTime);
    ++frames_;
}

bool AutoPlayer::Stalled() const {
    return static_cast<float>(frames_ - lastShotFrame_) * kFrameTime >= kStallSeconds;
}

std::optional<std::string> AutoPlayer::Result() const {
    const GameState status = Status();
    if (IsWin(status)) return "win";
    if (IsLoss(status)) return "lose";
    return std::nullopt;
}

bool AutoPlayer::ReadyToShoot() const {
    const mainscript* controller = mainscript::Instance();
    if (!controller || Status() != GameState::Playing) return false;
    if (mainscript::StopControl || controller->ballFlying || controller->isTweening || controller->newBall)
        return false;
    if (const creatorBall* field = controller->creatorBall.Get(); field && field->levelMoving) return false;
    const Ball* ball = CatapultBall(*controller);
    return ball && ball->newBall && !ball->launched;
}

// Steps until the launcher has been ready for a few frames (true, unless the shots allowed are spent:
// their last round has then ended), or a result comes, or nothing has happened for too long (false).
bool AutoPlayer::WaitUntilReady() {
    int ready = 0;
    while (!Result() && !Stalled()) {
        ready = ReadyToShoot() ? ready + 1 : 0;
        if (ready >= kSettleFrames) return options_.maxShots < 0 || shots_ < options_.maxShots;
        Step();
    }
    return false;
}

// One shot: the aims worth trying, the drag over them, the release on the best. True when the shot
// left the launcher.
bool AutoPlayer::Shoot() {
    mainscript& controller = *mainscript::Instance();
    const Ball& ball = *CatapultBall(controller);
    const AimPolicy policy(*controller.creatorBall, ball, ball.colorBoost ? 2 : 3);
    std::vector<glm::vec2> aims;
    for (glm::vec2 aim : policy.CandidateAims(LauncherPoint(controller), AimArea(controller))) {
        const bool refused = std::any_of(refused_.begin(), refused_.end(), [&](glm::vec2 other) {
            return glm::distance(aim, other) < kSameAim;
        });
        if (!refused && !OverInterface(aim)) aims.push_back(aim);
    }
    if (aims.empty()) {
        refused_.clear();
        Step();
        return false;
    }
    const glm::vec2 aim = ChooseAim(policy, aims);
    // The hand's error moves the last drag too, so that the aiming line the shot follows is the one
    // through the point let go of.
    const glm::vec2 released = aimError_.Release(LauncherPoint(controller), aim, controller.lowerLineAngle);
    Drag(released);
    Step();
    Release(released);
    if (WaitForShot()) return true;
    refused_.push_back(aim);
    return false;
}

// Presses on the first aim and drags over the others, one frame each, reading where the aiming line
// lets each one settle; the aim with the best settling cell wins (the first on ties). Without any
// settling cell shown, the first aim, the straight one at the best free cell.
glm::vec2 AutoPlayer::ChooseAim(const AimPolicy& policy, const std::vector<glm::vec2>& aims) {
    const mainscript& controller = *mainscript::Instance();
    std::optional<AimPolicy::CellValue> best;
    glm::vec2 chosen = aims.front();
    for (size_t i = 0; i < aims.size(); ++i) {
        if (i == 0) {
            Press(aims[i]);
        } else {
            Drag(aims[i]);
        }
        Step();
        Square* cell = controller.targetPositionSquare.Get();
        if (!controller.showTargetPositionBall || !cell) continue;
        const AimPolicy::CellValue value = policy.Value(*cell);
        if (!best || *best < value) {
            best = value;
            chosen = aims[i];
        }
    }
    return chosen;
}

// After a release: steps until the shot is under way (true) or a little while has passed.
bool AutoPlayer::WaitForShot() {
    for (int i = 0; i < kShotFrames; ++i) {
        Step();
        const mainscript* controller = mainscript::Instance();
        if (!controller) return false;
        if (controller->ballFlying || controller->newBall || Status() == GameState::BlockedGame) return true;
    }
    return false;
}

// Lets the win sequence run to the win window, so that its score counts.
void AutoPlayer::FinishWin() {
    for (float waited = 0.0f; waited < kWinSeconds && Status() != GameState::WinMenu; waited += kFrameTime)
        Step();
}

void AutoPlayer::Fill(PlayReport& report) const {
    const mainscript* controller = mainscript::Instance();
    report.level = options_.level;
    report.seed = options_.seed;
    report.shots = shots_;
    report.score = mainscript::Score();
    report.stars = controller ? controller->stars : 0;
    report.movesLeft = LevelData::LimitAmount();
    report.frames = frames_;
    report.simSeconds = static_cast<double>(frames_) / 60.0;
}
