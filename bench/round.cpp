// The heaviest frame of one shot's round, played through real frames as a player plays it: the press
// that shows the aiming line, the release, the flight, the frame in which the shot snaps into the grid
// (its group found, the neighbour lists rebuilt), the burst, the frame in which the bubbles that no
// longer hang drop, and the frames up to the launcher being ready again. Every frame is timed on its
// own; the benchmark's time is the heaviest one, with the 99th percentile, where it fell and what it
// did as counters and label.
//  - BM_FullFieldRound: 70 full rows striped blue and green; a red band across rows 60 and 61 holds
//    rows 62 to 69, and a red chain down column 5 reaches the bottom. The red shot hits the chain
//    from below: the band and the chain burst, and the rows they held drop.
//  - BM_WheelRound: the first shot of level 14, a turning wheel of bubbles, where the autoplayer
//    would aim first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <unistd.h>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tools/autoplay/AimPolicy.h"
#include "tools/autoplay/HeadlessGame.h"

#include "bench/support/FrameTimes.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr int kFullFieldLevel = 900;
constexpr int kWheelLevel = 14;
constexpr int kRows = 70;
constexpr int kBandTop = 60;
constexpr int kBandRows = 2;
constexpr int kChainColumn = 5;
constexpr int kBlue = 1, kGreen = 2, kRed = 3;
// Frames the launcher must stay ready before the shot, as the autoplayer waits.
constexpr int kSettleFrames = 5;
constexpr int kMostFrames = 3600;

// 70 full rows striped blue and green, the red band and chain, and a launcher queue of red bubbles.
std::string FullField() {
    std::string text = "MODE 0\nSIZE 11/" + std::to_string(kRows) +
                       "\nLIMIT 0/30\nCOLOR LIMIT 3\nRANDOMCOLOR 3/3/3/3/3/3\n";
    for (int row = 0; row < kRows; ++row) {
        const int cells = row % 2 == 0 ? 11 : 10;
        for (int col = 0; col < 11; ++col) {
            int code = 0;
            if (col < cells) {
                const bool band = row >= kBandTop && row < kBandTop + kBandRows;
                const bool chain = row >= kBandTop && col == kChainColumn;
                code = band || chain ? kRed : (row % 2 == 0 ? kBlue : kGreen);
            }
            text += (col ? " " : "") + std::to_string(code);
        }
        text += "\n";
    }
    return text;
}

// The shipped assets seen through a folder of the benchmark's own that adds the full field as a level.
class FullFieldAssets {
public:
    FullFieldAssets() : root_(fs::temp_directory_path() / ("round_bench_" + std::to_string(getpid()))) {
        // The engine's own asset folder, as found before any play of this program pointed it elsewhere.
        static const fs::path shipped = engine::Resources::Root();
        fs::create_directories(root_ / "Levels");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), root_ / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(shipped / "Levels"))
            fs::create_symlink(entry.path(), root_ / "Levels" / entry.path().filename());
        std::ofstream(root_ / "Levels" / (std::to_string(kFullFieldLevel) + ".txt")) << FullField();
    }
    ~FullFieldAssets() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    FullFieldAssets(const FullFieldAssets&) = delete;
    FullFieldAssets& operator=(const FullFieldAssets&) = delete;

    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

glm::vec2 ToScreen(glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

glm::vec2 ToWorld(glm::vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : glm::vec3(screen, 0.f);
    return {world.x, world.y};
}

Ball* CatapultBall() {
    const mainscript* controller = mainscript::Instance();
    const engine::GameObject* slot = controller ? controller->boxCatapult.Get() : nullptr;
    const Square* cell = slot ? slot->GetComponent<Square>() : nullptr;
    return cell ? cell->Busy() : nullptr;
}

// The launcher holds a bubble that may be shot, and nothing else goes on.
bool ReadyToShoot() {
    const mainscript* controller = mainscript::Instance();
    const GameEvent* holder = GameEvent::Instance.Get();
    if (!controller || !holder || holder->GameStatus() != GameState::Playing) return false;
    if (mainscript::StopControl || controller->ballFlying || controller->isTweening || controller->newBall)
        return false;
    if (const creatorBall* field = controller->creatorBall.Get(); field && field->levelMoving) return false;
    const Ball* ball = CatapultBall();
    return ball && ball->newBall && !ball->launched;
}

// A win or a loss ends the round too.
bool LevelOver() {
    switch (mainscript::CurrentStatus()) {
        case GameState::OutOfMoves:
        case GameState::GameOver:
        case GameState::PreFailed:
        case GameState::WinProccess:
        case GameState::WinBanner:
        case GameState::WinMenu:
            return true;
        default:
            return false;
    }
}

// The autoplayer's first guess of an aim: straight at the free cell that completes the largest group.
glm::vec3 FirstAim() {
    const mainscript& controller = *mainscript::Instance();
    const Ball& shot = *CatapultBall();
    const glm::vec3 launcher = controller.boxCatapult.Get()->transform()->position();
    const glm::vec2 low = ToWorld({0.0f, 0.0f});
    const glm::vec2 high = ToWorld({static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
    const AimPolicy::AimArea area{{low.x + 0.3f, controller.lowerLineAngle + 0.3f},
                                  {high.x - 0.3f, high.y - (high.y - low.y) * 0.15f}};
    const AimPolicy policy(*controller.creatorBall, shot, 3);
    const std::vector<glm::vec2> aims = policy.CandidateAims({launcher.x, launcher.y}, area);
    const glm::vec2 aim = aims.empty() ? glm::vec2(launcher.x, launcher.y + 5.0f) : aims.front();
    return {aim.x, aim.y, 0.0f};
}

// What a frame of the round did, read from the field controller before and after it.
struct RoundState {
    bool flying = false;
    size_t toDestroy = 0;
    size_t falling = 0;
    bool fieldMoving = false;

    static RoundState Now() {
        const mainscript* controller = mainscript::Instance();
        if (!controller) return {};
        const creatorBall* field = controller->creatorBall.Get();
        return {controller->ballFlying, controller->allToDestroyBalls.size(), controller->fallingBalls.size(),
                field && field->levelMoving};
    }
};

std::string Label(const RoundState& before, const RoundState& after) {
    if (before.flying && !after.flying) return "snap";
    if (after.flying) return "flight";
    if (after.falling > before.falling) return "drop";
    if (before.toDestroy > 0 || after.toDestroy > 0) return "burst";
    if (after.fieldMoving) return "field move";
    return "settle";
}

// The game booted headless as the autoplayer boots it, on a level, up to the launcher being ready.
class RoundWorld {
public:
    RoundWorld(int level, const fs::path& assets) {
        session_.Boot({}, "round_bench", assets, 1, kScreenWidth, kScreenHeight);
        engine::Prefs::SetInt("OpenLevel", level);
        engine::SceneManager::LoadScene(GameScene::kName);
        for (int ready = 0, frame = 0; ready < kSettleFrames && frame < kMostFrames; ++frame) {
            engine::Engine::Frame(kFrame);
            ready = ReadyToShoot() ? ready + 1 : 0;
        }
    }
    ~RoundWorld() { session_.Shutdown(); }
    RoundWorld(const RoundWorld&) = delete;
    RoundWorld& operator=(const RoundWorld&) = delete;

    // Press, release, and every frame up to the launcher being ready for the next shot; false when the
    // launcher never became ready or the round never ended. `fell`: the most bubbles falling at once.
    static bool PlayRound(bench::FrameTimes& times, size_t& fell) {
        if (!ReadyToShoot()) return false;
        const glm::vec2 aim = ToScreen(FirstAim());
        engine::Input::InjectMouseButton(0, true, aim);
        times.Time([] { engine::Engine::Frame(kFrame); }, "aim");
        engine::Input::InjectMouseButton(0, false, aim);
        times.Time([] { engine::Engine::Frame(kFrame); }, "release");
        bool left = false;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const RoundState before = RoundState::Now();
            times.Time([] { engine::Engine::Frame(kFrame); });
            const RoundState after = RoundState::Now();
            times.RelabelLast(Label(before, after));
            left = left || after.flying;
            fell = std::max(fell, after.falling);
            if (left && ReadyToShoot()) return true;
            if (LevelOver()) return left;
        }
        return false;
    }

private:
    HeadlessSession session_;
};

void MeasureRound(benchmark::State& state, int level, const fs::path& assets) {
    for (auto _ : state) {
        RoundWorld world(level, assets);
        bench::FrameTimes times;
        size_t fell = 0;
        const bool played = RoundWorld::PlayRound(times, fell);
        state.counters["fell"] = static_cast<double>(fell);
        state.counters["score"] = mainscript::Score();
        times.Report(state);
        state.SetLabel("worst: " + times.worstLabel() + "; " + times.WorstByLabel());
        state.SetIterationTime(times.worst());
        if (!played) {
            state.SkipWithError("the round did not end with the launcher ready");
            break;
        }
    }
}

void BM_FullFieldRound(benchmark::State& state) {
    const FullFieldAssets assets;
    MeasureRound(state, kFullFieldLevel, assets.root());
}
BENCHMARK(BM_FullFieldRound)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WheelRound(benchmark::State& state) {
    MeasureRound(state, kWheelLevel, {});
}
BENCHMARK(BM_WheelRound)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
