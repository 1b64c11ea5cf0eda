/*
 * Records scene requests and carries them out later: a load call only fills the single pending
 * slot, and ProcessPendingLoad, run at the end of a frame, decides whether its time has come. It
 * then empties the slot before SwitchTo tears down the old scene and builds the new one, so
 * callbacks that run during the switch can request another load. Builders, active name, pending
 * request and both listener lists live in one shared struct, which a static reset replaces as a
 * whole.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"

namespace engine {
namespace {

// An asynchronous load switches at the end of its this-many'th frame.
constexpr int kAsyncLoadFrames = 3;
// The progress an asynchronous load reports until it switches.
constexpr float kProgressBeforeSwitch = 0.9f;
// OnDisable callbacks of the old scene that keep creating objects are cut off after this many rounds.
constexpr int kMaxTeardownRounds = 16;

// Each list counts its own ids from 1, so an id from the loaded list means nothing to the unloaded
// one. Ids are not handed out again after a removal.
class ListenerList {
public:
    SceneManager::ListenerId Add(SceneManager::Listener listener) {
        entries_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Remove(SceneManager::ListenerId id) {
        // An id that is not in the list removes nothing.
        std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
    }
    void Notify(std::string_view what, const std::string& sceneName) const {
        // A listener removed by an earlier one during this round is still called, and one added
        // now first hears the next notification.
        const auto snapshot = entries_;
        for (const auto& [id, listener] : snapshot) {
            GuardedAt(what, [&] { listener(sceneName); });
        }
    }

private:
    std::vector<std::pair<SceneManager::ListenerId, SceneManager::Listener>> entries_;
    SceneManager::ListenerId lastId_ = 0;
};

// A null operation marks a plain LoadScene, which does not wait out the asynchronous frames.
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesWaited = 0;
};

struct Scenes {
    // The transparent comparison lets HasScene look up a string_view without building a string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string active;
    std::optional<PendingLoad> pending;
    ListenerList loaded;
    ListenerList unloaded;
};

Scenes g_scenes;
// Registered builders go too, so scenes have to be registered again after a reset.
StaticReset g_reset([] { g_scenes = Scenes{}; });

bool Request(std::string_view name, std::shared_ptr<AsyncOperation> operation) {
    if (!SceneManager::HasScene(name)) {
        LogError("LoadScene: no scene named \"" + std::string(name) + "\" is registered");
        return false;
    }
    // Only a registered name gets this far, so a request for an unknown one leaves an earlier
    // pending load in place.
    g_scenes.pending = PendingLoad{std::string(name), std::move(operation), 0};
    return true;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder build) {
    g_scenes.builders.insert_or_assign(std::move(name), std::move(build));
}

bool SceneManager::HasScene(std::string_view name) {
    return g_scenes.builders.find(name) != g_scenes.builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
    Request(name, nullptr);
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    return Request(name, operation) ? operation : nullptr;
}

const std::string& SceneManager::activeSceneName() {
    return g_scenes.active;
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(Listener listener) {
    return g_scenes.loaded.Add(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(ListenerId id) {
    g_scenes.loaded.Remove(id);
}
SceneManager::ListenerId SceneManager::AddSceneUnloadedListener(Listener listener) {
    return g_scenes.unloaded.Add(std::move(listener));
}
void SceneManager::RemoveSceneUnloadedListener(ListenerId id) {
    g_scenes.unloaded.Remove(id);
}

void SceneManager::ProcessPendingLoad() {
    if (!g_scenes.pending) return;
    PendingLoad& load = *g_scenes.pending;
    // With three frames to wait, the first call reports 0.3, the second 0.6, and the third falls
    // through to the switch. A plain load has no operation and falls through at once.
    if (load.operation && ++load.framesWaited < kAsyncLoadFrames) {
        load.operation->progress_ =
            kProgressBeforeSwitch * static_cast<float>(load.framesWaited) / kAsyncLoadFrames;
        return;
    }
    // Taken by value because `load` refers into the slot that the next line empties. Emptying it
    // after the switch instead would throw away a load requested by a callback or by the builder.
    const PendingLoad taken = std::move(load);
    g_scenes.pending.reset();
    SwitchTo(taken.name);
    if (taken.operation) {
        // Finished before the loaded listeners run, so that they find the operation done.
        taken.operation->progress_ = 1.0f;
        taken.operation->done_ = true;
    }
    g_scenes.loaded.Notify("sceneLoaded listener", g_scenes.active);
}

// Every root hierarchy not kept across loads, OnDisable on all before OnDestroy on any.
void SceneManager::DestroySceneObjects() {
    detail::World& world = detail::World::Get();
    // Objects that callbacks create during one round turn up among the roots of the next. Only the
    // root's flag is looked at, so children stay or go with their root.
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        std::vector<GameObject*> going;
        for (Transform* root : world.registry.roots()) {
            if (!root->gameObject()->persistent_) going.push_back(root->gameObject());
        }
        if (going.empty()) return;
        world.destroys.DestroyHierarchies(going);
    }
    LogError("LoadScene: the old scene kept creating objects while it was torn down");
}

void SceneManager::SwitchTo(const std::string& name) {
    g_scenes.unloaded.Notify("sceneUnloaded listener", g_scenes.active);
    Engine::NotifySceneUnloaded();
    DestroySceneObjects();
    Prefs::Save();
    // Set after the unloaded listeners have heard the old name and before the build, so that a
    // builder asking for the active scene gets the new one.
    g_scenes.active = name;
    // The builder stays alive through the build even if the build registers scenes.
    const Builder build = g_scenes.builders.find(name)->second;
    detail::Lifecycle& lifecycle = detail::World::Get().lifecycle;
    lifecycle.BeginBuild();
    GuardedAt("Building scene " + name, [&] {
        // A scene registered with an empty function is simply built empty; calling the function
        // would throw.
        if (build) build();
    });
    lifecycle.EndBuild();
}

}  // namespace engine
