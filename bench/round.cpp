// One shot's whole round on a full field of 70 rows in the play scene: the shot completes a group of
// 30 red bubbles, which is destroyed one per physics step; the hanging check then drops the rows
// below it, the field settles and every placed bubble rebuilds its neighbour list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "content/GameScene.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 900;
constexpr int kRows = 70;
constexpr int kGroupTop = 60;
constexpr int kGroupSize = 30;
constexpr int kMostFrames = 600;
constexpr int kBlue = 1, kGreen = 2, kRed = 3;

// 70 full rows striped blue and green, with 30 red bubbles from row 60 on; the rows under the red
// bubbles hang from the field only through them.
std::string FullField() {
    std::string text = "MODE 0\nSIZE 11/" + std::to_string(kRows) + "\nLIMIT 0/30\nCOLOR LIMIT 3\n";
    int reds = 0;
    for (int row = 0; row < kRows; ++row) {
        const int cells = row % 2 == 0 ? 11 : 10;
        for (int col = 0; col < 11; ++col) {
            int code = 0;
            if (col < cells) {
                const bool red = row >= kGroupTop && reds < kGroupSize;
                reds += red;
                code = red ? kRed : (row % 2 == 0 ? kBlue : kGreen);
            }
            text += (col ? " " : "") + std::to_string(code);
        }
        text += "\n";
    }
    return text;
}

// A booted engine with the game's content, its shipped assets seen through a folder that adds the
// full field as a level of its own.
class RoundBench {
public:
    RoundBench() : dir_(fs::temp_directory_path() / ("round_bench_" + std::to_string(getpid()))) {
        engine::Engine::Boot();
        engine::InstallEngineSystems();
        const fs::path assets = dir_ / "assets";
        const fs::path shipped = engine::Resources::Root();
        fs::create_directories(assets / "Levels");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Levels")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        }
        std::ofstream(assets / "Levels" / (std::to_string(kLevel) + ".txt")) << FullField();
        engine::Resources::SetRoot(assets);
        fs::create_directories(dir_ / "data");
        engine::Prefs::Open(dir_ / "data");
        engine::Prefs::SetInt("OpenLevel", kLevel);
        content::RegisterContent();
    }
    ~RoundBench() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        fs::remove_all(dir_);
    }
    RoundBench(const RoundBench&) = delete;
    RoundBench& operator=(const RoundBench&) = delete;

    // Loads the scene, lets the field settle, and gives the last red bubble's neighbour lists.
    static Ball* Prepare() {
        engine::SceneManager::LoadScene(GameScene::kName);
        engine::Engine::Frame(kFrame);
        engine::Engine::Frame(kFrame);
        const creatorBall* builder = creatorBall::Instance();
        // The opening move brings the field's lowest bubbles up to the play line.
        for (int i = 0; i < kMostFrames && !builder->levelMoving; ++i)
            engine::Engine::Frame(kFrame);
        for (int i = 0; i < kMostFrames * 10 && builder->levelMoving; ++i)
            engine::Engine::Frame(kFrame);
        for (int i = 0; i < 30; ++i)
            engine::Engine::Frame(kFrame);  // the bubbles that came into view grow to their size
        mainscript::Instance()->connectNearBallsGlobal(true);
        Square* cell = builder->GetSquare(kGroupTop + 2, 8);
        return cell ? cell->Busy() : nullptr;
    }

    // Runs the round of the shot that settled as `shot`; the frames it took.
    static int PlayRound(Ball* shot) {
        mainscript* controller = mainscript::Instance();
        controller->latestLaunchedBall = shot;
        shot->AfterStopBall();
        int frames = 0;
        auto settled = [controller] {
            const creatorBall* builder = creatorBall::Instance();
            return controller->allToDestroyBalls.empty() && !controller->fallingBalls.empty() &&
                   !(builder && builder->levelMoving);
        };
        for (; frames < kMostFrames && !settled(); ++frames)
            engine::Engine::Frame(kFrame);
        controller->connectNearBallsGlobal(false);
        return frames;
    }

private:
    fs::path dir_;
};

void BM_ShotRoundOnAFullField(benchmark::State& state) {
    RoundBench bench;
    int frames = 0;
    size_t fell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ball* shot = RoundBench::Prepare();
        state.ResumeTiming();
        if (!shot) {
            state.SkipWithError("no red bubble where the shot settles");
            break;
        }
        frames = RoundBench::PlayRound(shot);
        fell = mainscript::Instance()->fallingBalls.size();
    }
    state.counters["frames"] = frames;
    state.counters["fell"] = static_cast<double>(fell);
    state.counters["score"] = mainscript::Score();
}
BENCHMARK(BM_ShotRoundOnAFullField)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
