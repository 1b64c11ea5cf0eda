#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Component;
class GameObject;

namespace detail {

// Sends the lifecycle callbacks: Awake and OnEnable when objects become active (batched while a
// template or scene is being built), OnDisable when they stop being, the pending Starts, and the
// per-frame callbacks of the enabled behaviours.
class Lifecycle {
public:
    // While building, activations wait; when the outermost build ends, every waiting component gets
    // its Awake, then every one its OnEnable, in the order they were added.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void ComponentAdded(Component& component);
    // Works out activeInHierarchy again under `top` (after SetActive or a change of parent) and sends
    // OnDisable / Awake / OnEnable where it changed.
    void RefreshActiveState(GameObject& top);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    // OnDisable for an enabled behaviour that stops being so (its object goes inactive or away).
    void Disable(Behaviour& behaviour);
    // The behaviour is going: out of the per-frame list.
    void Forget(Behaviour& behaviour) { running_.Remove(behaviour); }

    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // To every enabled behaviour on an active object, in creation order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    size_t runningCount() const { return running_.size(); }

private:
    static void Propagate(GameObject& object, bool parentActive, std::vector<GameObject*>& turned);
    template <uint8_t Unused, void (Behaviour::*Callback)()>
    void RunFrameCallback(std::string_view name);
    template <class F>
    void SendToEnabled(std::string_view callback, F&& call);
    void Flush();
    void AwakeIfDue(Component& component);
    void EnableIfDue(Component& component);
    void Enable(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void DeactivateObject(GameObject& object);
    static bool IsGoing(const Behaviour& behaviour);
    std::vector<Ref<Behaviour>> EnabledBehaviours() const;

    BehaviourList running_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> startBatch_;
    std::vector<Ref<Component>> activations_;
    int buildDepth_ = 0;
};

}  // namespace detail
}  // namespace engine
