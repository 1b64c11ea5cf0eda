#pragma once

namespace engine {

// A part of the engine that takes its turn in every frame (physics, input, UI events, tweens,
// drawing). Systems are installed with Engine::AddSystem; within each hook they run by ascending
// order. A system is destroyed by Engine::Shutdown after every game object has gone.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After FixedUpdate in each fixed step: transform sync, physics step, contact dispatch.
    virtual void OnFixedStep() {}
    // After every system's OnFixedStep, before the routines waiting for a fixed step.
    virtual void OnAfterFixedStep() {}
    // Input for the frame, then UI pointer events.
    virtual void OnInput() {}
    // After Update and its routines, before LateUpdate: tweens, animators.
    virtual void OnAnimate() {}
    virtual void OnDraw() {}
    // When a scene load begins, before the old scene's objects go.
    virtual void OnSceneUnloaded() {}
};

}  // namespace engine
