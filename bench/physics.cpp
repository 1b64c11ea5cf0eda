// The physics of a full field: 11 × 70 static trigger bubbles of radius 0.3, cells 0.6 apart and odd
// rows shifted by half a cell, under one "-Meshes" object, as a level lays them out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kColumns = 11;
constexpr int kRows = 70;
constexpr float kCell = 0.6f;
constexpr float kBubbleRadius = 0.3f;
constexpr int kBallLayer = 9;
constexpr int kFallingLayer = 13;
constexpr int kBallMask = 1 << kBallLayer;
constexpr int kFalling = 20;

glm::vec2 CellCenter(int column, int row) {
    return {column * kCell + (row % 2 == 1 ? kCell * 0.5f : 0.0f), -row * kCell};
}

std::vector<glm::vec2> BuildField() {
    Engine::Boot();
    InstallPhysics();
    Transform* meshes = GameObject::Create("-Meshes")->transform();
    std::vector<glm::vec2> cells;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            GameObject* ball = GameObject::Create("ball", meshes);
            ball->SetLayer(kBallLayer);
            ball->transform()->SetLocalPosition(glm::vec3(CellCenter(column, row), 0.0f));
            auto* circle = ball->AddComponent<CircleCollider2D>();
            circle->SetRadius(kBubbleRadius);
            circle->SetIsTrigger(true);
            cells.push_back(CellCenter(column, row));
        }
    }
    return cells;
}

// Bringing the world up to date with the field before a query: with nothing changed since the last
// time (the usual case), and after one bubble has moved, when all 770 colliders are read again.
void BM_SyncField(benchmark::State& state) {
    BuildField();
    const bool moving = state.range(0) != 0;
    Transform* bubble = GameObject::Find("ball")->transform();
    const glm::vec3 home = bubble->localPosition();
    int frame = 0;
    for (auto _ : state) {
        if (moving)
            bubble->SetLocalPosition(home + glm::vec3(0.0f, 0.001f * static_cast<float>(++frame % 2), 0.0f));
        Physics2D::SyncTransforms();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_SyncField)->ArgName("moved")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One sweep of the field: a neighbour query at every cell.
void BM_OverlapCircleAllEveryCell(benchmark::State& state) {
    const std::vector<glm::vec2> cells = BuildField();
    std::size_t found = 0;
    for (auto _ : state) {
        for (const glm::vec2& cell : cells)
            found += Physics2D::OverlapCircleAll(cell, 0.6f, kBallMask).size();
    }
    state.counters["hitsPerQuery"] = static_cast<double>(found) / (state.iterations() * cells.size());
    state.SetItemsProcessed(state.iterations() * cells.size());
    Engine::Shutdown();
}
BENCHMARK(BM_OverlapCircleAllEveryCell)->Unit(benchmark::kMillisecond);

// A cast along the whole field, from below the last row to above the first, through one column.
void BM_RaycastAllAcrossField(benchmark::State& state) {
    BuildField();
    const glm::vec2 origin = CellCenter(5, kRows) - glm::vec2(0.0f, 1.0f);
    std::size_t hits = 0;
    for (auto _ : state)
        hits = Physics2D::RaycastAll(origin, {0.0f, 1.0f}, 100.0f, kBallMask).size();
    state.counters["hits"] = static_cast<double>(hits);
    Engine::Shutdown();
}
BENCHMARK(BM_RaycastAllAcrossField)->Unit(benchmark::kMicrosecond);

// One fixed step (a whole frame of 0.02 s) with 20 falling bubbles crossing the field; they start
// over at the top every 100 steps.
void BM_StepFieldWithFallingBubbles(benchmark::State& state) {
    BuildField();
    std::vector<Transform*> falling;
    for (int i = 0; i < kFalling; ++i) {
        GameObject* ball = GameObject::Create("falling");
        ball->SetLayer(kFallingLayer);
        ball->AddComponent<CircleCollider2D>()->SetRadius(kBubbleRadius);
        ball->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        falling.push_back(ball->transform());
    }
    auto startOver = [&falling] {
        for (int i = 0; i < kFalling; ++i) {
            falling[i]->SetPosition(glm::vec3(CellCenter(i % kColumns, i / kColumns), 0.0f));
            falling[i]->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -5.0f});
        }
    };
    startOver();
    int steps = 0;
    for (auto _ : state) {
        Engine::Frame(0.02f);
        if (++steps % 100 == 0) {
            state.PauseTiming();
            startOver();
            state.ResumeTiming();
        }
    }
    Engine::Shutdown();
}
BENCHMARK(BM_StepFieldWithFallingBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace
