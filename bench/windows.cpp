// The windows of the play scene at their heaviest: the frame in which the win window first shows
// (its texts are drawn for the first time), and the slowest frame of its score count-up, which
// draws a new score text every frame over the dimmed field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "content/GameScene.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/render/FrameCapture.h"
#include "meta/MenuComplete.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 180;
constexpr int kCountUpScore = 123456;

// A booted engine with the game's content, drawing 540 × 960 frames, on level 1 with its field
// settled and play under way.
class WindowBench {
public:
    WindowBench() : dataDir_(std::filesystem::temp_directory_path() / ("window_bench_" + std::to_string(getpid()))) {
        engine::Engine::Boot();
        engine::InstallEngineSystems();
        std::filesystem::create_directories(dataDir_);
        engine::Prefs::Open(dataDir_);
        engine::Prefs::SetInt("OpenLevel", 1);
        engine::Screen::SetSize(540, 960);
        engine::FrameCapture::Begin(540, 960);
        content::RegisterContent();
    }
    ~WindowBench() {
        engine::FrameCapture::End();
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(dataDir_);
    }
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    static void LoadAndPlay() {
        engine::SceneManager::LoadScene(GameScene::kName);
        for (int i = 0; i < kSettleFrames; ++i)
            engine::Engine::Frame(kFrame);
        GameEvent::Instance->GameStatus(GameState::Playing);
        mainscript::Score(kCountUpScore);
        mainscript::Instance()->stars = 3;
    }

    // Seconds one frame takes.
    static double TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Frame(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::filesystem::path dataDir_;
};

// Each measure is on a fresh engine, so that the window and its pictures show for the first time.
void BM_WinWindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        WindowBench bench;
        WindowBench::LoadAndPlay();
        GameEvent::Instance->GameStatus(GameState::WinMenu);
        state.SetIterationTime(WindowBench::TimedFrame());
    }
}
BENCHMARK(BM_WinWindowFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The slowest of the count-up's frames (about fifty, each with a new score text), per count-up.
void BM_WinWindowSlowestCountUpFrame(benchmark::State& state) {
    WindowBench bench;
    WindowBench::LoadAndPlay();
    GameEvent::Instance->GameStatus(GameState::WinMenu);
    engine::GameObject* window = engine::GameObject::Find("Canvas/MenuComplete");
    for (auto _ : state) {
        window->GetComponent<MenuComplete>()->OnAnimationFinished();
        double slowest = 0.0;
        for (int frame = 0; frame < 80; ++frame)
            slowest = std::max(slowest, WindowBench::TimedFrame());
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(BM_WinWindowSlowestCountUpFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
