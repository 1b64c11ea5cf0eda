#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

// The game's scenes, each a registered function that builds its objects. A load takes effect at the
// end of the frame, after the deferred destroys:
//  1. the scene-unloaded listeners and every system's OnSceneUnloaded hear of the old scene;
//  2. every object not kept with DontDestroyOnLoad goes (OnDisable on all, then OnDestroy on all);
//  3. the key-value store is saved;
//  4. the new scene is built; Awake, then OnEnable, of what it built, in the order it was added;
//  5. the scene-loaded listeners hear the new scene's name;
//  6. the new objects' Start comes at the start of the next frame.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(const std::string& sceneName)>;
    using ListenerId = uint64_t;

    // Registering a name again replaces its builder.
    static void RegisterScene(std::string name, Builder build);
    static bool HasScene(std::string_view name);

    // An unknown name logs an error and loads nothing. A later load request replaces a pending one.
    static void LoadScene(std::string_view name);
    // The same load, a few frames later; the old scene runs meanwhile. Null for an unknown name.
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    // The scene last loaded; empty before the first load.
    static const std::string& activeSceneName();

    // Listeners are called in the order they were added, from a copy of the list taken before the
    // first call, so that they may add and remove listeners.
    static ListenerId AddSceneLoadedListener(Listener listener);
    static void RemoveSceneLoadedListener(ListenerId id);
    static ListenerId AddSceneUnloadedListener(Listener listener);
    static void RemoveSceneUnloadedListener(ListenerId id);

private:
    friend class Engine;

    // End of frame: carries out the pending load when its time has come.
    static void ProcessPendingLoad();
    static void SwitchTo(const std::string& name);
    static void DestroySceneObjects();
};

}  // namespace engine
