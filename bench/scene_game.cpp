// The play scene "game": loading it with a level (its objects, the grid, the level's bubbles and their
// pictures) cold, as the first load of a fresh process does, and drawing one frame of it into the frame
// capture once the field has settled.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "content/GameScene.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SpriteLibrary.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A booted engine with the game's content, drawing 540 × 960 frames into the capture.
class SceneBench {
public:
    explicit SceneBench(int level)
        : dataDir_(std::filesystem::temp_directory_path() / ("scene_bench_" + std::to_string(getpid()))) {
        engine::Engine::Boot();
        engine::InstallEngineSystems();
        std::filesystem::create_directories(dataDir_);
        engine::Prefs::Open(dataDir_);
        engine::Prefs::SetInt("OpenLevel", level);
        engine::Screen::SetSize(540, 960);
        engine::FrameCapture::Begin(540, 960);
        content::RegisterContent();
    }
    ~SceneBench() {
        engine::FrameCapture::End();
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(dataDir_);
    }
    SceneBench(const SceneBench&) = delete;
    SceneBench& operator=(const SceneBench&) = delete;

    // Loads the scene and runs the frames that build it and start its objects.
    static void Load() {
        engine::SceneManager::LoadScene(GameScene::kName);
        engine::Engine::Frame(kFrame);
        engine::Engine::Frame(kFrame);
    }

private:
    std::filesystem::path dataDir_;
};

// Cold: every load is the first of a fresh engine, with no picture rasterised yet (the library is
// cleared too, should it ever outlive an engine); "rasterised" counts the pictures the load drew.
// "art_cache" 0 draws every picture (the game's very first run); 1 finds them in the art cache an
// earlier run filled (a later start of the game).
void BM_LoadGameSceneCold(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bool artCache = state.range(1) != 0;
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("scene_bench_art_" + std::to_string(getpid()));
    if (artCache) {
        SceneBench filling(level);
        engine::RasterCache::Use(cache);
        SceneBench::Load();
    }
    int rasterised = 0;
    for (auto _ : state) {
        SceneBench bench(level);
        if (artCache) engine::RasterCache::Use(cache);
        engine::SpriteLibrary::Clear();
        const int before = engine::SpriteLibrary::rasterizeCount();
        const auto start = std::chrono::steady_clock::now();
        SceneBench::Load();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rasterised = engine::SpriteLibrary::rasterizeCount() - before;
    }
    state.counters["rasterised"] = rasterised;
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
}
BENCHMARK(BM_LoadGameSceneCold)
    ->ArgNames({"level", "art_cache"})
    ->ArgsProduct({{1, 14, 24}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DrawGameFrame(benchmark::State& state) {
    SceneBench bench(static_cast<int>(state.range(0)));
    SceneBench::Load();
    for (int i = 0; i < 180; ++i)
        engine::Engine::Frame(kFrame);  // the field moves into place
    for (auto _ : state)
        engine::Engine::Frame(kFrame);
}
BENCHMARK(BM_DrawGameFrame)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
