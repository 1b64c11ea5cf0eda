/*
 * Takes objects out of the scene in stages: requests wait in a list until due, doomed objects get
 * their disable and destroy callbacks, then they leave the hierarchy and the object table, and
 * their memory moves to a graveyard that FreeMemory empties later. Game objects go through
 * DestroyHierarchies as whole subtrees, single components through DestroyComponent. Because
 * callbacks may destroy, create or reparent objects, the code marks objects with destroying_
 * before calling out and repeats its rounds until nothing new turns up or the limit is reached.
 */
#include "engine/core/DestroyQueue.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::detail {
namespace {

// Callbacks that keep destroying (or adopting into doomed hierarchies) more objects are cut off
// after this many rounds in one go.
constexpr int kMaxRounds = 64;

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectSubtree(*transform->GetChild(i)->gameObject(), out);
}

// Callers must check each Ref before use, since callbacks run between collecting the list and
// reaching its later entries.
std::vector<Ref<Behaviour>> BehavioursOf(const std::vector<GameObject*>& objects) {
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* object : objects) {
        for (Behaviour* behaviour : object->GetComponents<Behaviour>())
            behaviours.emplace_back(behaviour);
    }
    return behaviours;
}

}  // namespace

void DestroyQueue::Request(Object& object, float delay) {
    if (const auto* transform = dynamic_cast<const Transform*>(&object)) {
        LogError("Destroy: " + transform->ToString() + " is a Transform; destroy its game object instead");
        return;
    }
    // Written as a negation so that a NaN delay counts as immediate, just like zero and negative
    // ones.
    const bool immediate = !(delay > 0.0f);
    if (immediate) {
        object.destroyRequested_ = true;
        ++immediate_;
    }
    requests_.push_back({Ref<Object>(&object), Time::timeAsDouble() + (immediate ? 0.0 : delay), immediate});
}

// Each round first splits the list and only then destroys, because callbacks may call Request and
// grow requests_ meanwhile. What they add with no delay is already due and is taken by the next
// round.
void DestroyQueue::ProcessDue() {
    // The small margin takes in a request whose due time lies a rounding error past the clock.
    const double now = Time::timeAsDouble() + 1e-9;
    for (int round = 0; round < kMaxRounds; ++round) {
        due_.clear();
        size_t kept = 0;
        // Compacts in place and keeps the order. With due times 1, 5 and 2 at time 2, the first
        // and third move to due_, 5 slides to index 0 and the list shrinks to one entry.
        for (const Pending& request : requests_) {
            if (request.due > now) {
                requests_[kept++] = request;
            } else {
                due_.push_back(request);
            }
        }
        requests_.resize(kept);
        if (due_.empty()) return;
        for (const Pending& request : due_) {
            // Counted down even when the target has already gone, since Request counted it up;
            // otherwise HasImmediate would stay true.
            if (request.immediate) --immediate_;
            if (Object* object = request.target.Get()) DestroyNow(*object);
        }
    }
    LogError("Destroy: OnDestroy callbacks kept destroying more objects; the rest waits for the next frame");
}

void DestroyQueue::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyHierarchies({gameObject});
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

// Walks the live roots afresh on each call and drops what is already marked, so a later call
// returns only objects that joined the hierarchies since.
std::vector<GameObject*> DestroyQueue::Doomed(const std::vector<Ref<GameObject>>& roots) {
    std::vector<GameObject*> subtree;
    for (const auto& root : roots) {
        if (GameObject* live = root.Get()) CollectSubtree(*live, subtree);
    }
    std::erase_if(subtree, [](const GameObject* object) { return object->destroying_; });
    return subtree;
}

void DestroyQueue::SendDisableAndDestroy(const std::vector<GameObject*>& objects) {
    // All objects are marked before the first callback runs, so a callback that destroys one of
    // them again finds it marked and starts nothing.
    for (GameObject* object : objects) {
        object->destroying_ = true;
        object->activeInHierarchy_ = false;
    }
    SceneEpoch::Reshape();
    // Everything that goes inactive lies below the top doomed objects.
    for (GameObject* object : objects) {
        const Transform* parent = object->transform_->parent_;
        if (!parent || !parent->gameObject()->destroying_) object->transform_->NoteChanged();
    }
    const std::vector<Ref<Behaviour>> behaviours = BehavioursOf(objects);
    World& world = World::Get();
    // Three separate passes, so no OnDestroy runs until the whole list has been disabled and its
    // routines stopped.
    for (const auto& behaviour : behaviours) {
        if (Behaviour* live = behaviour.Get()) world.lifecycle.Disable(*live);
    }
    for (const auto& behaviour : behaviours) {
        if (Behaviour* live = behaviour.Get()) world.routines.StopAll(*live);
    }
    for (const auto& behaviour : behaviours) {
        Behaviour* live = behaviour.Get();
        if (live && live->awake_) Guarded(live, "OnDestroy", [live] { live->OnDestroy(); });
    }
}

void DestroyQueue::DestroyHierarchies(const std::vector<GameObject*>& roots) {
    const std::vector<Ref<GameObject>> tops(roots.begin(), roots.end());
    std::vector<GameObject*> going;
    // A callback may hang a new object under a doomed one; the next round finds it and sends its
    // callbacks too. Removal waits until the rounds are over.
    for (int round = 0; round < kMaxRounds; ++round) {
        const std::vector<GameObject*> fresh = Doomed(tops);
        if (fresh.empty()) break;
        SendDisableAndDestroy(fresh);
        going.insert(going.end(), fresh.begin(), fresh.end());
    }
    LeaveHierarchy(going);
    Remove(going);
}

void DestroyQueue::LeaveHierarchy(const std::vector<GameObject*>& going) {
    // Each list of children (or the roots) that loses members is compacted once.
    std::vector<std::vector<Transform*>*> lists;
    for (const GameObject* object : going) {
        const Transform* parent = object->transform_->parent_;
        if (!parent || !parent->gameObject()->destroying_) lists.push_back(&object->transform_->Siblings());
    }
    // Two doomed children of one surviving parent push the same list twice; sorting brings equal
    // pointers together so that unique can drop the repeats.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* siblings : lists) {
        std::erase_if(*siblings, [](const Transform* t) { return t->gameObject()->destroying_; });
    }
}

// Clears the table entries first, then moves the ownership that the registry releases into the
// graveyard, so the memory outlives this call.
void DestroyQueue::Remove(const std::vector<GameObject*>& going) {
    World& world = World::Get();
    for (GameObject* object : going) {
        for (const auto& component : object->components_) {
            if (component->behaviour_) world.lifecycle.Forget(*component->behaviour_);
            ObjectTable::Remove(*component);
        }
        ObjectTable::Remove(*object);
    }
    for (auto& released : world.registry.Release(going))
        graveyard_.push_back(std::move(released));
}

void DestroyQueue::DestroyComponent(Component& component) {
    if (dynamic_cast<const Transform*>(&component)) {
        LogError("Destroy: " + component.ToString() + " is a Transform; destroy its game object instead");
        return;
    }
    GameObject& object = *component.gameObject();
    // Stops a second destroy coming from the component's own callbacks, and leaves the components
    // of a doomed object to the destruction of its hierarchy.
    if (component.destroying_ || object.destroying_) return;
    component.destroying_ = true;
    World& world = World::Get();
    if (Behaviour* behaviour = component.behaviour_) {
        world.lifecycle.Disable(*behaviour);
        world.routines.StopAll(*behaviour);
        if (behaviour->awake_) Guarded(behaviour, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
        world.lifecycle.Forget(*behaviour);
    }
    // Looked up only now because the callbacks above may have added or removed components, which
    // could invalidate an earlier iterator.
    auto place = std::find_if(object.components_.begin(), object.components_.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (place == object.components_.end()) return;
    // The owner is moved out before the slot is erased, so erasing destroys an empty pointer and
    // not the component.
    Bury(std::move(*place));
    object.components_.erase(place);
}

void DestroyQueue::Bury(std::unique_ptr<Object> object) {
    ObjectTable::Remove(*object);
    graveyard_.push_back(std::move(object));
}

// Swaps the list out before freeing it, so a destructor that buries another object appends to the
// emptied graveyard_ and not to the vector being destroyed. The loop then frees the newcomers.
void DestroyQueue::FreeMemory() {
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> freed;
        freed.swap(graveyard_);
    }
}

}  // namespace engine::detail
