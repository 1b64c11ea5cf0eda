#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

namespace detail {
struct World;
}

// The running engine: its systems and the frame.
//
// One frame, in order:
//  1. pending Start calls;
//  2. as many fixed steps as the scaled time asks, each: FixedUpdate, OnFixedStep, OnAfterFixedStep,
//     routines waiting for a fixed step;
//  3. OnInput;
//  4. Update, routines waiting for the next frame, for time or for a condition, OnAnimate, LateUpdate;
//  5. OnDraw;
//  6. routines waiting for the end of the frame;
//  7. deferred destroys (delayed ones whose time has come too), then a pending scene load.
class Engine {
public:
    // A fresh engine: every static state reset, no objects, no systems.
    static void Boot();
    // Sends OnApplicationQuit (unless already sent), destroys every object (OnDisable, OnDestroy),
    // then the systems.
    static void Shutdown();
    static bool IsRunning();

    // One whole frame that took `unscaledDeltaTime` seconds of real time.
    static void Frame(float unscaledDeltaTime);

    // Systems run by ascending `order` within each hook; equal orders keep the order of adding. Boot
    // starts with none, so they are added after it.
    static EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system, int order);
    template <class T>
    static T* GetSystem();

    // To every enabled behaviour of an active object, in creation order.
    static void NotifyApplicationPause(bool paused);
    static void NotifyApplicationFocus(bool focused);
    static void NotifyApplicationQuit();

    // Asks the frame loop to stop after the current frame.
    static void RequestQuit();
    static bool QuitRequested();

private:
    friend class SceneManager;

    // Every system's OnSceneUnloaded.
    static void NotifySceneUnloaded();
    static void RunFixedSteps(detail::World& world);
    static EngineSystem* FindSystem(bool (*matches)(const EngineSystem&));
};

template <class T>
T* Engine::GetSystem() {
    return static_cast<T*>(
        FindSystem([](const EngineSystem& system) { return dynamic_cast<const T*>(&system) != nullptr; }));
}

}  // namespace engine
