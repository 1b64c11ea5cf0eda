// One frame of the tween list with 1,000 running tweens: on transforms of live objects (each step
// checks that the object still exists, reads nothing and writes the transform), and on plain values.
#include <benchmark/benchmark.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// A booted engine for the length of one benchmark.
class BootedEngine {
public:
    BootedEngine() { engine::Engine::Boot(); }
    ~BootedEngine() { engine::Engine::Shutdown(); }
};

// Endless loops, so that every tween is still running in every measured frame.
void StartTransformTweens() {
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* transform = engine::GameObject::Create("Bubble")->transform();
        const float x = static_cast<float>(i % 10);
        switch (i % 4) {
            case 0:
                engine::Tweens::Move(transform, {x, 5.0f, 0.0f}, 0.6f).SetLoops(-1, engine::TweenLoop::Yoyo);
                break;
            case 1:
                engine::Tweens::LocalMoveY(transform, 0.03f, 0.8f).SetLoops(-1, engine::TweenLoop::Yoyo);
                break;
            case 2:
                engine::Tweens::Rotate(transform, {0.0f, 0.0f, -720.0f}, 5.0f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::TweenLoop::Incremental);
                break;
            default:
                engine::Tweens::Scale(transform, 1.2f, 0.6f).SetEase(engine::Ease::OutBack).SetLoops(-1);
                break;
        }
    }
}

void BM_ThousandTransformTweensOneFrame(benchmark::State& state) {
    const BootedEngine booted;
    StartTransformTweens();
    for (auto _ : state)
        engine::Tweens::Advance(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["running"] = engine::Tweens::RunningCount();
}
BENCHMARK(BM_ThousandTransformTweensOneFrame);

void BM_ThousandValueTweensOneFrame(benchmark::State& state) {
    const BootedEngine booted;
    float sink = 0.0f;
    for (int i = 0; i < kTweens; ++i)
        engine::Tweens::Value(0.0f, 1.0f, 1.0f, [&sink](float v) { sink += v; }).SetLoops(-1);
    for (auto _ : state) {
        engine::Tweens::Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandValueTweensOneFrame);

}  // namespace
