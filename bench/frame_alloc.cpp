// Heap blocks taken by an idle frame of the game's real scenes: every malloc, calloc, realloc and
// aligned allocation of the process (our code, operator new, SDL, the C++ library), booted as the
// autoplay tool boots the game headless.
//  - BM_IdlePlayFrame: the play scene of level 1 once its field has settled and the launcher waits for
//    a shot; "drawing" 1 draws every frame into the frame capture (the software renderer the game draws
//    its --screenshot with), 0 runs the game's logic alone.
//  - BM_IdleMapFrame: the level map once it has opened, the same two ways.
// Each measured frame is counted on its own: the counters are the most blocks and bytes one frame
// took, with the mean over the frames; "own" counts the blocks that the game's own code asked for, the
// rest being taken inside the libraries it calls (SDL's software renderer, SQLite's writes).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/GameScene.h"
#include "content/MapSceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/render/FrameCapture.h"
#include "tools/autoplay/HeadlessGame.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// Ten seconds: the opening move of the field, the bubbles growing into view, the windows opening.
constexpr int kSettleFrames = 600;

void MeasureIdleFrames(benchmark::State& state, const char* scene) {
    const bool drawing = state.range(0) != 0;
    HeadlessSession session;
    session.Boot({}, "frame_alloc_bench", {}, 1, kScreenWidth, kScreenHeight);
    if (drawing && !engine::FrameCapture::Begin(kScreenWidth, kScreenHeight)) {
        state.SkipWithError("no software renderer");
        session.Shutdown();
        return;
    }
    engine::Prefs::SetInt("OpenLevel", 1);
    engine::SceneManager::LoadScene(scene);
    for (int i = 0; i < kSettleFrames; ++i)
        engine::Engine::Frame(kFrame);
    long most = 0, mostBytes = 0, mostOwn = 0, total = 0, totalBytes = 0, totalOwn = 0;
    bench::AttributeAllocations(true);
    for (auto _ : state) {
        const bench::AllocationWindow frame;
        engine::Engine::Frame(kFrame);
        most = std::max(most, frame.count());
        mostBytes = std::max(mostBytes, frame.bytes());
        mostOwn = std::max(mostOwn, frame.own());
        total += frame.count();
        totalBytes += frame.bytes();
        totalOwn += frame.own();
    }
    bench::AttributeAllocations(false);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_worst"] = static_cast<double>(most);
    state.counters["bytes_worst"] = static_cast<double>(mostBytes);
    state.counters["allocs_mean"] = static_cast<double>(total) / frames;
    state.counters["bytes_mean"] = static_cast<double>(totalBytes) / frames;
    state.counters["own_worst"] = static_cast<double>(mostOwn);
    state.counters["own_mean"] = static_cast<double>(totalOwn) / frames;
    if (drawing) engine::FrameCapture::End();
    session.Shutdown();
}

void BM_IdlePlayFrame(benchmark::State& state) {
    MeasureIdleFrames(state, GameScene::kName);
}
BENCHMARK(BM_IdlePlayFrame)->ArgName("drawing")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_IdleMapFrame(benchmark::State& state) {
    MeasureIdleFrames(state, MapSceneBuilder::kName);
}
BENCHMARK(BM_IdleMapFrame)->ArgName("drawing")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
