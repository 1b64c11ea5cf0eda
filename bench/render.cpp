// Frame time of a crowded field drawn with the software renderer (the frame capture's): 2,000 sprites
// from one texture at 540 × 960, sorted, batched and rasterised. The sprite is drawn at the scale it was
// rasterised for (48 pixels, half a unit), as the sprite library does.
//  - BM_SoftwareFrame fills a draw list by hand; its second figure tints every sprite, which takes the
//    blitters' slower path.
//  - BM_EngineFrame2000Sprites and BM_Draw2000Sprites go through the whole path: 2,000 sprite renderers
//    drawn by the render system through the main camera, in a whole engine frame and in the drawing
//    alone. Both count the heap allocations of a steady frame (the drawing should make none).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include "bench/support/AllocationCounter.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kCameraSize = 5.f;  // the view is 10 units high, 5.625 wide

std::shared_ptr<Texture2D> BubbleTexture() {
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
    return texture;
}

// One frame: every sprite is added as a quad with its own order and colour, then the list is flushed.
void DrawFrame(DrawList& list, const Sprite& sprite, int count, bool tinted, SDL_Renderer* renderer) {
    const SpriteSource source = sprite.source();
    const glm::vec2 lo = sprite.localMin(), hi = sprite.localMax();
    list.Begin(
        OrthographicView({0.f, 0.f, -10.f}, glm::quat(1.f, 0.f, 0.f, 0.f), kCameraSize, kWidth, kHeight));
    for (int i = 0; i < count; ++i) {
        const float x = -2.5f + static_cast<float>(i % 40) * 0.125f;
        const float y = -4.5f + static_cast<float>(i / 40) * 0.18f;
        const Color tint = tinted ? Color((i % 5) / 4.f, 1.f, 1.f, 1.f) : Color::white();
        list.AddQuad(
            {0, i % 7, 0.f}, source.texture,
            {DrawVertex{{x + lo.x, y + hi.y, 0.f}, tint, source.uvTopLeft},
             DrawVertex{{x + hi.x, y + hi.y, 0.f}, tint, {source.uvBottomRight.x, source.uvTopLeft.y}},
             DrawVertex{{x + hi.x, y + lo.y, 0.f}, tint, source.uvBottomRight},
             DrawVertex{{x + lo.x, y + lo.y, 0.f}, tint, {source.uvTopLeft.x, source.uvBottomRight.y}}});
    }
    SDL_SetRenderDrawColor(renderer, 24, 36, 64, 255);
    SDL_RenderClear(renderer);
    list.Flush(renderer);
    SDL_RenderFlush(renderer);
}

void BM_SoftwareFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool tinted = state.range(1) != 0;
    if (!FrameCapture::Begin(kWidth, kHeight)) {
        state.SkipWithError("no software renderer");
        return;
    }
    auto sprite = Sprite::Create(BubbleTexture(), Rect(0, 0, 48, 48), {0.5f, 0.5f}, 96.f);
    DrawList list;
    for (auto _ : state)
        DrawFrame(list, *sprite, count, tinted, FrameCapture::renderer());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["batches"] = list.batchCount();
    FrameCapture::End();
}
BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"sprites", "tinted"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

constexpr int kSceneSprites = 2000;

// A booted engine with the render system, a main camera (half-height 5) and the crowd of sprites in a
// grid of 40 columns, each with its own sorting order.
RenderSystem* BuildScene(const RenderHost& host = {}) {
    Engine::Boot();
    auto* system = static_cast<RenderSystem*>(Engine::AddSystem(std::make_unique<RenderSystem>(host), 0));
    FrameCapture::Begin(kWidth, kHeight);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
    camera->AddComponent<Camera>();
    const std::shared_ptr<Sprite> sprite =
        Sprite::Create(BubbleTexture(), Rect(0, 0, 48, 48), {0.5f, 0.5f}, 96.f);
    for (int i = 0; i < kSceneSprites; ++i) {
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
void Measure(benchmark::State& state, Frame frame, const RenderHost& host = {}) {
    RenderSystem* system = BuildScene(host);
    if (!FrameCapture::active()) {
        state.SkipWithError("no software renderer");
        return;
    }
    frame(*system);  // the first frame fills the buffers and uploads the texture
    const long before = bench::AllocationCount();
    for (auto _ : state)
        frame(*system);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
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

// A still screen in the window (the capture stands in for it): the crowd is laid out and found unchanged
// every frame, so nothing is drawn after the first frame. The cost of a frame on a still screen.
void BM_StillWindowFrame2000Sprites(benchmark::State& state) {
    Measure(
        state, [](RenderSystem&) { Engine::Frame(1.f / 60.f); },
        RenderHost{.windowRenderer = &FrameCapture::renderer});
    state.counters["drawn"] = RenderSystem::windowFramesDrawn();
}
BENCHMARK(BM_StillWindowFrame2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
