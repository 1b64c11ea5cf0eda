// Finding objects by path, by tag and by type in a scene of 5,000 objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

class Marker : public Behaviour {};

// 50 rows of 99 bubbles under "-Meshes/-Row<i>", plus the rows and the top object.
void BuildScene() {
    Transform* meshes = GameObject::Create("-Meshes")->transform();
    for (int row = 0; row < 50; ++row) {
        Transform* rowObject = GameObject::Create("-Row" + std::to_string(row), meshes)->transform();
        for (int i = 0; i < 99; ++i) {
            GameObject* ball = GameObject::Create("ball" + std::to_string(i), rowObject);
            ball->SetTag(i % 3 == 0 ? "Ball" : "Mesh");
            if (i % 10 == 0) ball->AddComponent<Marker>();
        }
    }
}

// A booted engine with the scene above, for the length of one benchmark.
struct SceneOf5000 {
    SceneOf5000() {
        Engine::Boot();
        BuildScene();
    }
    ~SceneOf5000() { Engine::Shutdown(); }
};

void BM_FindByPath(benchmark::State& state) {
    const SceneOf5000 scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(GameObject::Find("-Meshes/-Row49/ball98"));
}
BENCHMARK(BM_FindByPath);

void BM_RelativeFind(benchmark::State& state) {
    const SceneOf5000 scene;
    Transform* meshes = GameObject::Find("-Meshes")->transform();
    for (auto _ : state)
        benchmark::DoNotOptimize(meshes->Find("-Row49/ball98"));
}
BENCHMARK(BM_RelativeFind);

void BM_FindAllWithTag(benchmark::State& state) {
    const SceneOf5000 scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(GameObject::FindGameObjectsWithTag("Ball"));
}
BENCHMARK(BM_FindAllWithTag)->Unit(benchmark::kMicrosecond);

void BM_FindObjectsOfType(benchmark::State& state) {
    const SceneOf5000 scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(Object::FindObjectsOfType<Marker>());
}
BENCHMARK(BM_FindObjectsOfType)->Unit(benchmark::kMicrosecond);

}  // namespace
