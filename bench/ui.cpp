// Frame time of a screen full of text with the software renderer (the frame capture's): 200 text
// widgets on a canvas at 540 × 960, drawn through the whole engine frame (input, UI events, the render
// system). "changing" gives every text a new string each frame, so each one is rasterised again;
// otherwise the glyph textures are reused and only drawn. "outlined" adds an outline to every text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 5;

// A booted engine with a camera, a canvas, an event system and `count` labels in a grid.
std::vector<Text*> BuildScene(int count, bool outlined) {
    StaticReset::ResetAll();
    Engine::Boot();
    InstallInput();
    InstallUi();
    Engine::AddSystem(std::make_unique<RenderSystem>(), 0);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    eye->AddComponent<Camera>();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    std::vector<Text*> labels;
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Label", root->transform());
        auto* area = object->AddComponent<RectTransform>();
        area->SetAnchorMin({0.f, 0.f});
        area->SetAnchorMax({0.f, 0.f});
        area->SetSizeDelta({140.f, 1280.f / static_cast<float>(rows)});
        area->SetAnchoredPosition(
            {72.f + 144.f * static_cast<float>(i % kColumns),
             (static_cast<float>(i / kColumns) + 0.5f) * 1280.f / static_cast<float>(rows)});
        auto* text = object->AddComponent<Text>();
        text->SetText("Level " + std::to_string(i + 1));
        text->SetFontSize(24);
        text->SetColor(Color::white());
        text->SetAlignment(TextAnchor::MiddleCenter);
        if (outlined) object->AddComponent<Outline>();
        labels.push_back(text);
    }
    return labels;
}

void BM_TextFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool changing = state.range(1) != 0;
    const bool outlined = state.range(2) != 0;
    std::vector<Text*> labels = BuildScene(count, outlined);  // resets static state, captures too
    if (!FrameCapture::Begin(kWidth, kHeight)) {
        state.SkipWithError("no software renderer");
        return;
    }
    Engine::Frame(1.f / 60.f);  // the first rasterisation
    int frame = 0;
    for (auto _ : state) {
        if (changing) {
            ++frame;
            for (std::size_t i = 0; i < labels.size(); ++i)
                labels[i]->SetText(std::to_string(frame * 1000 + int(i)));
        }
        Engine::Frame(1.f / 60.f);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (auto* render = Engine::GetSystem<RenderSystem>())
        state.counters["batches"] = render->lastFrame().batchCount();
    Engine::Shutdown();
    FrameCapture::End();
    StaticReset::ResetAll();
}
BENCHMARK(BM_TextFrame)
    ->ArgNames({"texts", "changing", "outlined"})
    ->Args({200, 0, 0})
    ->Args({200, 1, 0})
    ->Args({200, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
