// 10,000 routines that wait and resume every frame, and 10,000 that wait on timers.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

class Host : public Behaviour {
public:
    // Shared by all the routines started on the same host.
    int ticks = 0;
    Routine EveryFrame() {
        // The loop has no exit, so the number of live routines stays constant while frames are
        // measured.
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine EverySecond() {
        for (;;) {
            ++ticks;
            // With frames of 1/60 s a wait spans about 60 frames. All the routines start together,
            // so they come due together and most frames resume none.
            co_await WaitSeconds(1.0f);
        }
    }
};

template <Routine (Host::*Body)()>
void RunRoutines(benchmark::State& state) {
    Engine::Boot();
    const auto count = static_cast<int>(state.range(0));
    constexpr int kPerHost = 10;
    // 10,000 routines become 1,000 hosts with ten each. Keep the count a multiple of ten: 10,005
    // would still start 10,000, yet 10,005 would be reported per frame.
    for (int i = 0; i < count / kPerHost; ++i) {
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        for (int j = 0; j < kPerHost; ++j)
            host->StartRoutine((host->*Body)());
    }
    for (auto _ : state)
        Engine::Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Shutdown();
}

void BM_RoutinesResumingEveryFrame(benchmark::State& state) {
    RunRoutines<&Host::EveryFrame>(state);
}
void BM_RoutinesWaitingOnTimers(benchmark::State& state) {
    RunRoutines<&Host::EverySecond>(state);
}
BENCHMARK(BM_RoutinesResumingEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutinesWaitingOnTimers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting and finishing short routines.
void BM_StartShortRoutine(benchmark::State& state) {
    Engine::Boot();
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    for (auto _ : state)
        host->StartRoutine([](Host* self) -> Routine {
            // The host comes in as a parameter because a coroutine copies its parameters into its
            // own frame, while captures would die with the temporary lambda.
            ++self->ticks;
            co_return;
        }(host));
    Engine::Shutdown();
}
BENCHMARK(BM_StartShortRoutine);

}  // namespace
