// One engine frame with 5,000 behaviours in Update, and a scene switch of that size.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

// Every Update reads the local position and writes a changed one back, so a measured frame pays
// for a transform write per object as well as for the call itself.
class Spinner : public Behaviour {
protected:
    void Update() override {
        Transform* t = transform();
        t->SetLocalPosition(t->localPosition() + glm::vec3(0.001f, 0.0f, 0.0f));
    }
};

void BM_FrameWithUpdates(benchmark::State& state) {
    Engine::Boot();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("ball" + std::to_string(i))->AddComponent<Spinner>();
    Engine::Frame(1.0f / 60.0f);  // the pending Starts
    for (auto _ : state)
        Engine::Frame(1.0f / 60.0f);
    // Counts one item per behaviour per frame: 100 iterations with 5,000 behaviours report 500,000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A scene switch that tears down 5,000 behaviours and builds 5,000 new ones.
void BM_SceneSwitch(benchmark::State& state) {
    Engine::Boot();
    const auto count = static_cast<int>(state.range(0));
    // The builder holds its own copy of count, so the stored function does not depend on this
    // stack frame.
    SceneManager::RegisterScene("field", [count] {
        Transform* balls = GameObject::Create("-Ball")->transform();
        for (int i = 0; i < count; ++i)
            GameObject::Create("ball", balls)->AddComponent<Spinner>();
    });
    for (auto _ : state) {
        SceneManager::LoadScene("field");
        // LoadScene only asks for the switch; the scene is built at the end of this frame. The
        // first iteration has no earlier field to tear down.
        Engine::Frame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Shutdown();
}
BENCHMARK(BM_SceneSwitch)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
