// Laying out a level's field (71 rows of cells and the level's bubbles in them) cold, as the first
// layout of a fresh engine, and rebuilding every placed bubble's neighbour list on that field.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "content/LevelEditorBaseTemplate.h"
#include "content/Templates.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "field/Ball.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

void BuildField() {
    GameObject* meshes = GameObject::Create("-Meshes");
    GameObject* balls = GameObject::Create("-Ball", meshes->transform());
    GameObject::Create("TopLine", GameObject::Create("Canvas")->transform())
        ->transform()
        ->SetPosition({0.0f, 6.0f, 0.0f});
    GameObject* creator = GameObject::Create("Creator");
    creator->transform()->SetPosition({-3.35f, 4.0f, 0.0f});
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    auto* controller = eye->AddComponent<mainscript>();
    controller->Balls = balls;
    auto* builder = creator->AddComponent<creatorBall>();
    builder->thePrefab = Templates::kCell;
    builder->ball_hd = Templates::kBall;
    builder->bat = Templates::kBat;
    controller->creatorBall = builder;
}

// A booted engine with the game's content, the shipped kind table and level files, and a scene that
// lays out level `level`.
class FieldBench {
public:
    explicit FieldBench(int level)
        : dataDir_(std::filesystem::temp_directory_path() / ("field_bench_" + std::to_string(getpid()))) {
        engine::Engine::Boot();
        engine::InstallEngineSystems();
        std::filesystem::create_directories(dataDir_);
        engine::Prefs::Open(dataDir_);
        engine::Prefs::SetInt("OpenLevel", level);
        content::RegisterContent();
        LevelEditorBaseTemplate::Instantiate();
        engine::SceneManager::RegisterScene("field", BuildField);
    }
    ~FieldBench() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::filesystem::remove_all(dataDir_);
    }
    FieldBench(const FieldBench&) = delete;
    FieldBench& operator=(const FieldBench&) = delete;

    // Loads the scene and runs the frame in which the builder lays the field out.
    static void LayOut() {
        engine::SceneManager::LoadScene("field");
        engine::Engine::Frame(kFrame);
        engine::Engine::Frame(kFrame);
    }

private:
    std::filesystem::path dataDir_;
};

// Each layout is the first of a fresh engine, with no picture of the bubbles rasterised yet.
void BM_LayOutLevelCold(benchmark::State& state) {
    double bubbles = 0.0;
    for (auto _ : state) {
        FieldBench bench(static_cast<int>(state.range(0)));
        engine::SpriteLibrary::Clear();
        const auto start = std::chrono::steady_clock::now();
        FieldBench::LayOut();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bubbles = static_cast<double>(GameObject::FindGameObjectsWithTag("Ball").size());
    }
    state.counters["bubbles"] = bubbles;
}
BENCHMARK(BM_LayOutLevelCold)->ArgName("level")->Arg(1)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NeighbourListsOfTheField(benchmark::State& state) {
    FieldBench bench(static_cast<int>(state.range(0)));
    FieldBench::LayOut();
    mainscript* controller = mainscript::Instance();
    for (auto _ : state)
        controller->connectNearBallsGlobal(false);
    state.counters["bubbles"] = static_cast<double>(controller->fixedBalls.size());
}
BENCHMARK(BM_NeighbourListsOfTheField)->Arg(1)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
