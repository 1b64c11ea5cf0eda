/*
 * Moves behaviours through Awake, OnEnable, Start, the per-frame calls and OnDisable, running
 * their code under Guarded so that a throw is logged and the rest go on. Components that become
 * active collect in activations_, and Flush wakes and enables them unless a build is open.
 * Enabling a behaviour that has not started queues it in pendingStarts_; RunPendingStarts later
 * starts it and adds it to running_, the list that the frame callbacks walk. Callbacks may destroy
 * objects or switch them off, so batches hold Ref entries and state is checked again before a
 * call.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::detail {

void Lifecycle::EndBuild() {
    // Builds nest: with two open, the first EndBuild takes the depth from 2 to 1 and sends
    // nothing, and the second reaches 0 and flushes.
    if (--buildDepth_ == 0) Flush();
}

void Lifecycle::ComponentAdded(Component& component) {
    // Nothing is queued on an inactive object; RefreshActiveState queues all its components once
    // it turns active.
    if (!component.gameObject()->activeInHierarchy()) return;
    activations_.emplace_back(&component);
    Flush();
}

void Lifecycle::RefreshActiveState(GameObject& top) {
    const GameObject* parent = top.parentObject();
    std::vector<GameObject*> turned;
    Propagate(top, parent ? parent->activeInHierarchy_ : true, turned);
    if (turned.empty()) return;
    // `top` flips first and whatever flips below it goes the same way, so its state decides for
    // the whole list.
    if (!top.activeInHierarchy_) {
        for (GameObject* object : turned)
            DeactivateObject(*object);
        return;
    }
    for (GameObject* object : turned) {
        for (const auto& component : object->components_)
            activations_.emplace_back(component.get());
    }
    Flush();
}

void Lifecycle::Propagate(GameObject& object, bool parentActive, std::vector<GameObject*>& turned) {
    const bool active = parentActive && object.activeSelf_;
    // An object that keeps its state shields its subtree. When a parent turns active, a child with
    // activeSelf_ false computes true && false, which is what it had, and its descendants are not
    // visited.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    object.transform_->NoteChanged();
    turned.push_back(&object);
    for (Transform* child : object.transform_->children_)
        Propagate(*child->gameObject(), active, turned);
}

void Lifecycle::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    behaviour.transform()->NoteChanged();
    const GameObject& object = *behaviour.gameObject();
    // Before Awake only the flag is recorded; EnableIfDue reads it after Awake has run.
    if (enabled && behaviour.awake_ && object.activeInHierarchy_ && !object.destroying_) Enable(behaviour);
    if (!enabled && behaviour.onEnabled_) Disable(behaviour);
}

void Lifecycle::Disable(Behaviour& behaviour) {
    if (!behaviour.onEnabled_) return;
    // Cleared before the callback, so a Disable made from inside OnDisable returns at the check
    // above instead of calling it again.
    behaviour.onEnabled_ = false;
    behaviour.transform()->NoteChanged();
    running_.Remove(behaviour);
    Guarded(&behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Lifecycle::Flush() {
    if (buildDepth_ > 0) return;
    while (!activations_.empty()) {
        std::vector<Ref<Component>> batch;
        // The swap gives this loop a list that callbacks can't alter. A component added during an
        // Awake lands in the emptied activations_ and is handled by a nested Flush.
        batch.swap(activations_);
        for (const auto& component : batch) {
            if (Component* live = component.Get()) AwakeIfDue(*live);
        }
        for (const auto& component : batch) {
            if (Component* live = component.Get()) EnableIfDue(*live);
        }
    }
}

void Lifecycle::AwakeIfDue(Component& component) {
    Behaviour* behaviour = component.behaviour_;
    const GameObject& object = *component.gameObject();
    if (!behaviour || behaviour->awake_ || !object.activeInHierarchy_ || object.destroying_) return;
    // Set before the call, so neither a nested Flush nor a throwing Awake leads to a second one.
    behaviour->awake_ = true;
    Guarded(behaviour, "Awake", [behaviour] { behaviour->Awake(); });
}

void Lifecycle::EnableIfDue(Component& component) {
    Behaviour* behaviour = component.behaviour_;
    const GameObject& object = *component.gameObject();
    if (!behaviour || !behaviour->awake_ || !behaviour->enabled_ || behaviour->onEnabled_) return;
    if (!object.activeInHierarchy_ || object.destroying_) return;
    Enable(*behaviour);
}

void Lifecycle::Enable(Behaviour& behaviour) {
    behaviour.onEnabled_ = true;
    behaviour.transform()->NoteChanged();
    Guarded(&behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    // OnEnable may have switched the behaviour off again; it must then stay out of both lists.
    if (!behaviour.onEnabled_) return;
    if (behaviour.started_) {
        running_.Add(behaviour);
    } else {
        QueueStart(behaviour);
    }
}

void Lifecycle::QueueStart(Behaviour& behaviour) {
    // Switching on, off and on again before the starts run leaves a single entry.
    if (behaviour.queuedForStart_) return;
    behaviour.queuedForStart_ = true;
    pendingStarts_.emplace_back(&behaviour);
}

void Lifecycle::DeactivateObject(GameObject& object) {
    // Collected first because an OnDisable may add or remove components while the loop runs.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : object.components_) {
        if (component->behaviour_) behaviours.emplace_back(component->behaviour_);
    }
    for (const auto& behaviour : behaviours) {
        if (Behaviour* live = behaviour.Get()) Disable(*live);
    }
    // A separate pass after the OnDisable calls, so routines begun in one of them are covered too,
    // as are those of behaviours that were already disabled.
    for (const auto& behaviour : behaviours) {
        if (Behaviour* live = behaviour.Get()) World::Get().routines.StopAll(*live);
    }
}

// A destroy requested on any object up the parent chain counts, since it takes this behaviour with
// it.
bool Lifecycle::IsGoing(const Behaviour& behaviour) {
    if (behaviour.destroyRequested()) return true;
    for (const Transform* t = behaviour.transform(); t; t = t->parent()) {
        if (t->gameObject()->destroyRequested()) return true;
    }
    return false;
}

void Lifecycle::RunPendingStarts() {
    startBatch_.clear();
    // Behaviours enabled by a Start in this batch queue in pendingStarts_ and wait for the next
    // call.
    startBatch_.swap(pendingStarts_);
    // The sort dereferences its entries, so dead ones have to go first.
    std::erase_if(startBatch_, [](const Ref<Behaviour>& entry) { return !entry; });
    // The execution order applies to Start as it does to Update.
    std::sort(startBatch_.begin(), startBatch_.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return BehaviourList::KeyOf(*a) < BehaviourList::KeyOf(*b);
    });
    for (const auto& entry : startBatch_) {
        Behaviour* behaviour = entry.Get();
        if (!behaviour) continue;
        // Cleared ahead of the skip below, so that a behaviour disabled before its Start can be
        // queued again when it is next enabled.
        behaviour->queuedForStart_ = false;
        if (!behaviour->onEnabled_ || behaviour->started_ || IsGoing(*behaviour)) continue;
        behaviour->started_ = true;
        Guarded(behaviour, "Start", [behaviour] { behaviour->Start(); });
        if (behaviour->onEnabled_) running_.Add(*behaviour);
    }
    startBatch_.clear();
}

template <uint8_t Unused, void (Behaviour::*Callback)()>
void Lifecycle::RunFrameCallback(std::string_view name) {
    const DestroyQueue& destroys = World::Get().destroys;
    running_.ForEach([&destroys, name](Behaviour* behaviour) {
        // IsGoing climbs the hierarchy, so it is consulted only while HasImmediate() holds.
        if ((behaviour->unused_ & Unused) || (destroys.HasImmediate() && IsGoing(*behaviour))) return;
        Guarded(behaviour, name, [behaviour] { (behaviour->*Callback)(); });
    });
}

void Lifecycle::RunFixedUpdate() {
    RunFrameCallback<Behaviour::kFixedUpdate, &Behaviour::FixedUpdate>("FixedUpdate");
}
void Lifecycle::RunUpdate() {
    RunFrameCallback<Behaviour::kUpdate, &Behaviour::Update>("Update");
}
void Lifecycle::RunLateUpdate() {
    RunFrameCallback<Behaviour::kLateUpdate, &Behaviour::LateUpdate>("LateUpdate");
}

std::vector<Ref<Behaviour>> Lifecycle::EnabledBehaviours() const {
    std::vector<Ref<Behaviour>> found;
    for (const auto& object : World::Get().registry.objects()) {
        if (!object->activeInHierarchy_) continue;
        for (const auto& component : object->components_) {
            if (component->behaviour_ && component->behaviour_->onEnabled_)
                found.emplace_back(component->behaviour_);
        }
    }
    return found;
}

template <class F>
void Lifecycle::SendToEnabled(std::string_view callback, F&& call) {
    for (const auto& target : EnabledBehaviours()) {
        Behaviour* behaviour = target.Get();
        // An earlier receiver may have destroyed or disabled this one since the list was taken.
        if (behaviour && behaviour->onEnabled_) Guarded(behaviour, callback, [&] { call(*behaviour); });
    }
}

void Lifecycle::SendApplicationPause(bool paused) {
    SendToEnabled("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::SendApplicationFocus(bool focused) {
    SendToEnabled("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Lifecycle::SendApplicationQuit() {
    SendToEnabled("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace engine::detail
