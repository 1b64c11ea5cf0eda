/*
 * Boots, steps and shuts down the engine, keeping the installed systems and the running and quit
 * flags in one file-wide state. Frame advances the clock, then alternates between the world's
 * behaviours and routines and the systems' hooks, and ends with destroys, a pending scene load and
 * the freeing of memory. Boot must come first, as Frame refuses to run without it. Shutdown
 * destroys the objects before the systems they may still use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// OnDisable/OnDestroy callbacks that keep creating objects during shutdown are cut off after this
// many rounds; what is left is freed without callbacks.
constexpr int kMaxShutdownRounds = 16;

struct InstalledSystem {
    int order;
    std::unique_ptr<EngineSystem> system;
};

struct EngineState {
    std::vector<InstalledSystem> systems;
    bool running = false;
    bool quitRequested = false;
    bool quitNotified = false;
};

EngineState g_engine;
StaticReset g_reset([] {
    // The systems go after the objects, which may still reach them while they are freed.
    detail::World::Reset();
    g_engine = EngineState{};
});

void RunHook(void (EngineSystem::*hook)(), std::string_view name) {
    // Indexes, not iterators: a hook may install another system.
    for (size_t i = 0; i < g_engine.systems.size(); ++i) {
        // Taken before the hook runs: installing a system may move the vector's entries, but the
        // system itself stays at its address, so the pointer still serves the failure message.
        EngineSystem* system = g_engine.systems[i].system.get();
        // The system's name is only spelled out when it fails, so that a frame builds no strings.
        try {
            (system->*hook)();
        } catch (...) {
            ReportFailure(std::string(name) + " of " + TypeName(typeid(*system)), std::current_exception());
        }
    }
}

}  // namespace

// Each step runs whole before the clock is asked for another, so a frame may run no step or
// several. LeaveFixedStep closes each step that EnterNextFixedStep opened.
void Engine::RunFixedSteps(detail::World& world) {
    while (Time::EnterNextFixedStep()) {
        world.lifecycle.RunFixedUpdate();
        RunHook(&EngineSystem::OnFixedStep, "OnFixedStep");
        RunHook(&EngineSystem::OnAfterFixedStep, "OnAfterFixedStep");
        world.routines.RunFixedStepPass();
        Time::LeaveFixedStep();
    }
}

namespace {

void DestroyEverything() {
    detail::World& world = detail::World::Get();
    // The roots are copied because destroying them changes the registry's own list. Objects that
    // callbacks create as new roots are picked up by the next round.
    for (int round = 0; round < kMaxShutdownRounds && !world.registry.roots().empty(); ++round) {
        std::vector<GameObject*> roots;
        for (Transform* root : world.registry.roots())
            roots.push_back(root->gameObject());
        world.destroys.DestroyHierarchies(roots);
    }
    world.destroys.FreeMemory();
}

}  // namespace

void Engine::Boot() {
    if (g_engine.running) Shutdown();
    // The reset also clears the running flag, so the flag is set only after it.
    StaticReset::ResetAll();
    detail::World::Get();
    g_engine.running = true;
}

void Engine::Shutdown() {
    if (!g_engine.running) return;
    // Skipped when the quit message has already gone out, so shutting down does not send it twice.
    if (!g_engine.quitNotified) NotifyApplicationQuit();
    DestroyEverything();
    // Whatever the destroy rounds left over is freed here, while the systems still exist.
    detail::World::Reset();
    // Removes from the back, so systems go in the reverse of their running order.
    while (!g_engine.systems.empty())
        g_engine.systems.pop_back();
    g_engine.running = false;
}

bool Engine::IsRunning() {
    return g_engine.running;
}

void Engine::Frame(float unscaledDeltaTime) {
    if (!g_engine.running) {
        LogError("Engine::Frame called before Engine::Boot; the frame is skipped");
        return;
    }
    detail::World& world = detail::World::Get();
    Time::BeginFrame(unscaledDeltaTime);
    world.lifecycle.RunPendingStarts();
    RunFixedSteps(world);
    RunHook(&EngineSystem::OnInput, "OnInput");
    world.lifecycle.RunUpdate();
    world.routines.RunFramePass();
    RunHook(&EngineSystem::OnAnimate, "OnAnimate");
    world.lifecycle.RunLateUpdate();
    RunHook(&EngineSystem::OnDraw, "OnDraw");
    world.routines.RunEndOfFramePass();
    world.destroys.ProcessDue();
    SceneManager::ProcessPendingLoad();
    // Comes last so that objects buried earlier in the frame keep their memory while the frame's
    // callbacks are still running.
    world.destroys.FreeMemory();
}

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    EngineSystem* added = system.get();
    // Finds the first system with a greater order, which puts a newcomer behind its equals: adding
    // 10 to 0, 10, 20 places it between 10 and 20.
    auto place =
        std::upper_bound(g_engine.systems.begin(), g_engine.systems.end(), order,
                         [](int key, const InstalledSystem& installed) { return key < installed.order; });
    g_engine.systems.insert(place, InstalledSystem{order, std::move(system)});
    return added;
}

// Gives the first match in running order, or null. GetSystem casts the result to its own type
// without a further check, so the predicate must have tested for that type.
EngineSystem* Engine::FindSystem(bool (*matches)(const EngineSystem&)) {
    for (const auto& installed : g_engine.systems) {
        if (matches(*installed.system)) return installed.system.get();
    }
    return nullptr;
}

void Engine::NotifySceneUnloaded() {
    RunHook(&EngineSystem::OnSceneUnloaded, "OnSceneUnloaded");
}

void Engine::NotifyApplicationPause(bool paused) {
    detail::World::Get().lifecycle.SendApplicationPause(paused);
}

void Engine::NotifyApplicationFocus(bool focused) {
    detail::World::Get().lifecycle.SendApplicationFocus(focused);
}

void Engine::NotifyApplicationQuit() {
    // Set before the message goes out, so a callback that calls Shutdown does not send it again.
    g_engine.quitNotified = true;
    detail::World::Get().lifecycle.SendApplicationQuit();
}

// Only raises a flag, which Frame does not read: the loop that calls Frame has to ask
// QuitRequested. Boot lowers it again.
void Engine::RequestQuit() {
    g_engine.quitRequested = true;
}

bool Engine::QuitRequested() {
    return g_engine.quitRequested;
}

}  // namespace engine
