// The map scene "map": loading it (its hundred markers, the path and the sections), and the heaviest
// frame of it, a drag with every section painted, drawn into the frame capture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "content/MapSceneBuilder.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/FrameCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Everything the map needs, on a throw-away store, for as long as the benchmark runs.
struct MapWorld {
    std::filesystem::path store = std::filesystem::temp_directory_path() / ("map_bench_" + std::to_string(getpid()));

    MapWorld() {
        engine::Engine::Boot();
        engine::InstallEngineSystems();
        std::filesystem::create_directories(store);
        engine::Prefs::Open(store);
        engine::Screen::SetSize(540, 960);
        engine::FrameCapture::Begin(540, 960);
        content::RegisterContent();
    }
    ~MapWorld() {
        engine::FrameCapture::End();
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(store);
    }
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;
};

void OpenMap() {
    engine::SceneManager::LoadScene(MapSceneBuilder::kName);
    engine::Engine::Frame(kFrame);
    engine::Engine::Frame(kFrame);
}

// Cold: every iteration starts a fresh engine, so the pictures are read and drawn for the first time.
void BM_LoadMapScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            MapWorld world;
            state.ResumeTiming();
            OpenMap();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMapScene)->Unit(benchmark::kMillisecond);

// A finger held on the map and moved every frame, after every section has been painted.
void BM_DragMapFrame(benchmark::State& state) {
    MapWorld world;
    OpenMap();
    for (int i = 0; i < 60; ++i) engine::Engine::Frame(kFrame);
    engine::Input::InjectMouseButton(0, true, {270.f, 480.f});
    engine::Engine::Frame(kFrame);
    float y = 480.f;
    float step = 3.f;
    for (auto _ : state) {
        if (y > 900.f || y < 60.f) step = -step;
        y += step;
        engine::Input::InjectMouseMove({270.f, y});
        engine::Engine::Frame(kFrame);
    }
}
BENCHMARK(BM_DragMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
