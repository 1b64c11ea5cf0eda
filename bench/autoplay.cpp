// A whole level played by the autoplayer, from the scene's load to its win or loss: how many seconds of
// play the engine simulates per second of wall clock.
#include <benchmark/benchmark.h>

#include "tools/autoplay/AutoPlayer.h"

namespace {

void BM_PlayWholeLevel(benchmark::State& state) {
    double simSeconds = 0.0;
    double wallMs = 0.0;
    long frames = 0;
    for (auto _ : state) {
        AutoPlayer::Options options;
        options.level = static_cast<int>(state.range(0));
        const PlayReport report = AutoPlayer(options).Play();
        simSeconds += report.simSeconds;
        wallMs += report.wallMs;
        frames += report.frames;
    }
    state.counters["simSecondsPerSecond"] = wallMs > 0.0 ? simSeconds / (wallMs / 1000.0) : 0.0;
    state.counters["framesPerLevel"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayWholeLevel)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
