// Heap allocations of an idle engine frame, with every system of the frame installed and drawing into
// the software renderer (the frame capture's):
//  - a camera; 300 behaviours with the per-frame callbacks and two routines each (one resuming every
//    frame, one waiting on a timer);
//  - 300 sprites, a third of them running endless tweens;
//  - 200 static colliders (the circles are triggers), 10 rigid bodies floating inside trigger circles
//    and 2 falling ones resting on a floor, whose behaviours hear OnTriggerStay2D or OnCollisionStay2D
//    at every step;
//  - with "canvas", a canvas with an event system and 20 labels.
// Nothing is created, destroyed or changed by the game, so a steady frame should make no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "bench/support/AllocationCounter.h"

namespace {

long g_stays = 0;

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kBehaviours = 300;
constexpr int kSprites = 300;
constexpr int kColliders = 200;
constexpr int kBodies = 10;
constexpr int kRestingBodies = 2;
constexpr int kLabels = 20;
constexpr float kFrame = 1.f / 60.f;

// Reads its transform in every per-frame callback, and keeps a routine resuming every frame and one
// waiting on a long timer.
class Idler : public Behaviour {
public:
    float sum = 0.f;

protected:
    void Start() override {
        StartRoutine(Tick());
        StartRoutine(Wait());
    }
    void FixedUpdate() override { sum += transform()->position().x; }
    void Update() override { sum += transform()->position().y; }
    void LateUpdate() override { sum += transform()->localScale().x; }

private:
    Routine Tick() {
        for (;;) {
            sum += 1.f;
            co_await NextFrame();
        }
    }
    Routine Wait() {
        for (;;)
            co_await WaitSeconds(1000.f);
    }
};

// Hears the trigger or the floor it rests on at every fixed step.
class Toucher : public Behaviour {
protected:
    void OnTriggerStay2D(Collider2D*) override { ++g_stays; }
    void OnCollisionStay2D(Collision2D*) override { ++g_stays; }
};

glm::vec3 GridPoint(int i, int columns, float step) {
    return {-2.5f + static_cast<float>(i % columns) * step, -4.5f + static_cast<float>(i / columns) * step,
            0.f};
}

std::shared_ptr<Sprite> Dot() {
    constexpr int kSide = 16;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            texture->SetPixel(x, y, Color(0.4f, 0.6f, 1.f, 1.f));
    }
    return Sprite::Create(texture, Rect(0, 0, kSide, kSide), {0.5f, 0.5f}, 64.f);
}

void AddSprites() {
    const std::shared_ptr<Sprite> sprite = Dot();
    for (int i = 0; i < kSprites; ++i) {
        GameObject* object = GameObject::Create("sprite");
        object->transform()->SetPosition(GridPoint(i, 20, 0.25f));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i % 5);
        if (i % 3 == 0) Tweens::LocalMoveY(object->transform(), 0.1f, 0.7f).SetLoops(-1, TweenLoop::Yoyo);
    }
}

void AddPhysics() {
    for (int i = 0; i < kColliders; ++i) {
        GameObject* object = GameObject::Create("wall");
        object->transform()->SetPosition(GridPoint(i, 20, 0.5f));
        if (i % 2 == 0) {
            auto* circle = object->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.2f);
            circle->SetIsTrigger(true);
        } else {
            object->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        }
    }
    for (int i = 0; i < kBodies; ++i) {
        GameObject* object = GameObject::Create("body");
        object->transform()->SetPosition(GridPoint(2 * i, 20, 0.5f));
        object->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        object->AddComponent<Rigidbody2D>()->SetGravityScale(0.f);
        object->AddComponent<Toucher>();
    }
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0.f, -8.f, 0.f});
    floor->AddComponent<BoxCollider2D>()->SetSize({4.f, 0.5f});
    for (int i = 0; i < kRestingBodies; ++i) {
        GameObject* object = GameObject::Create("resting");
        object->transform()->SetPosition({static_cast<float>(i) - 0.5f, -7.6f, 0.f});
        object->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        object->AddComponent<Rigidbody2D>();
        object->AddComponent<Toucher>();
    }
}

void AddCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    for (int i = 0; i < kLabels; ++i) {
        GameObject* object = GameObject::Create("Label", root->transform());
        auto* area = object->AddComponent<RectTransform>();
        area->SetAnchorMin({0.f, 0.f});
        area->SetAnchorMax({0.f, 0.f});
        area->SetSizeDelta({160.f, 40.f});
        area->SetAnchoredPosition({100.f + 180.f * static_cast<float>(i % 4), 100.f + 60.f * (i / 4)});
        auto* text = object->AddComponent<Text>();
        text->SetText("Score " + std::to_string(i * 100));
        text->SetFontSize(24);
    }
}

void BuildScene(bool withCanvas) {
    Engine::Boot();
    InstallEngineSystems();
    FrameCapture::Begin(kWidth, kHeight);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
    camera->AddComponent<Camera>();
    for (int i = 0; i < kBehaviours; ++i)
        GameObject::Create("idler")->AddComponent<Idler>();
    AddSprites();
    AddPhysics();
    if (withCanvas) AddCanvas();
}

void BM_IdleFrameAllocations(benchmark::State& state) {
    BuildScene(state.range(0) != 0);
    if (!FrameCapture::active()) {
        state.SkipWithError("no software renderer");
        return;
    }
    // The first frames run the Starts, rasterise the labels, fill the buffers and let the falling
    // bodies land.
    for (int i = 0; i < 60; ++i)
        Engine::Frame(kFrame);
    const long before = bench::AllocationCount();
    g_stays = 0;
    for (auto _ : state)
        Engine::Frame(kFrame);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
    state.counters["stays/frame"] = static_cast<double>(g_stays) / frames;
    Engine::Shutdown();
    FrameCapture::End();
}
BENCHMARK(BM_IdleFrameAllocations)->ArgName("canvas")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
