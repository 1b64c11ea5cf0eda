// A crowded frame through the whole drawing path: 2,000 sprite renderers sharing one texture, drawn by
// the render system through the main camera into a 540 × 960 software capture. The first figure is a
// whole engine frame, the second the drawing alone; both count the heap allocations a steady frame
// makes (it should make none in the drawing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 2000;

std::shared_ptr<Sprite> BubbleSprite() {
    constexpr int kSide = 48;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 0.5f) texture->SetPixel(x, y, Color(0.3f + d, 0.5f, 1.f - d, 1.f));
        }
    }
    return Sprite::Create(texture, Rect(0, 0, kSide, kSide), {0.5f, 0.5f}, 96.f);
}

// A booted engine with the render system, a main camera (half-height 5) and the crowd of sprites in a
// grid of 40 columns, each with its own sorting order.
RenderSystem* BuildScene() {
    Engine::Boot();
    auto* system = static_cast<RenderSystem*>(Engine::AddSystem(std::make_unique<RenderSystem>(), 0));
    FrameCapture::Begin(kWidth, kHeight);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
    camera->AddComponent<Camera>();
    const std::shared_ptr<Sprite> sprite = BubbleSprite();
    for (int i = 0; i < kSprites; ++i) {
        GameObject* bubble = GameObject::Create("bubble");
        bubble->transform()->SetPosition(
            {-2.5f + static_cast<float>(i % 40) * 0.125f, -4.5f + static_cast<float>(i / 40) * 0.18f, 0.f});
        auto* renderer = bubble->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i % 7);
    }
    return system;
}

template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    RenderSystem* system = BuildScene();
    if (!FrameCapture::active()) {
        state.SkipWithError("no software renderer");
        return;
    }
    frame(*system);  // the first frame fills the buffers and uploads the texture
    const long before = g_allocations.load();
    for (auto _ : state)
        frame(*system);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["batches"] = system->lastFrame().batchCount();
    Engine::Shutdown();
}

void BM_EngineFrame2000Sprites(benchmark::State& state) {
    Measure(state, [](RenderSystem&) { Engine::Frame(1.f / 60.f); });
}
BENCHMARK(BM_EngineFrame2000Sprites)->Unit(benchmark::kMillisecond);

void BM_Draw2000Sprites(benchmark::State& state) {
    Measure(state, [](RenderSystem& system) { system.OnDraw(); });
}
BENCHMARK(BM_Draw2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
