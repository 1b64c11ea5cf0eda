/*
 * Implements a game object as the owner of its components and the entry point for changes to it.
 * Creation, naming, tagging and searching are passed to the world's registry, while changes of the
 * active state and new components go to the lifecycle. Changes that other code must notice are
 * announced through NoteChanged on the transform or through SceneEpoch::Reshape. Contact messages
 * go to the object's own enabled behaviours, from a list gathered before the first callback, so
 * that callbacks may change the components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// The lists of enabled behaviours that contact messages go round. A callback may send another message
// before the first one has gone round, so each nesting depth has a list of its own; the lists keep
// their memory, so that the contacts of a steady step allocate nothing.
struct ContactTargets {
    // A deque because adding a deeper list at the end leaves the existing ones in place, and the
    // outer messages still hold pointers to theirs.
    std::deque<std::vector<Ref<Behaviour>>> byDepth;
    size_t depth = 0;
};

ContactTargets g_contactTargets;
StaticReset g_reset([] { g_contactTargets = ContactTargets{}; });

// The list of the message being sent, empty, for as long as the message goes round.
class ContactTargetList {
public:
    ContactTargetList() {
        // A new list is made only when this depth is reached for the first time. A message sent
        // from inside another finds depth 1 and uses the second list, while the first is still
        // being walked.
        if (g_contactTargets.depth == g_contactTargets.byDepth.size())
            g_contactTargets.byDepth.emplace_back();
        list_ = &g_contactTargets.byDepth[g_contactTargets.depth++];
    }
    ~ContactTargetList() {
        // Clearing drops the entries but keeps the capacity for the next message at this depth.
        list_->clear();
        --g_contactTargets.depth;
    }
    ContactTargetList(const ContactTargetList&) = delete;
    ContactTargetList& operator=(const ContactTargetList&) = delete;

    std::vector<Ref<Behaviour>>& operator*() const { return *list_; }

private:
    std::vector<Ref<Behaviour>>* list_;
};

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = detail::World::Get().registry.CreateGameObject(std::move(name));
    if (parent) object->transform_->SetParent(parent, false);
    return object;
}

void GameObject::SetName(std::string name) {
    detail::World::Get().registry.Rename(*this, std::move(name));
}

void GameObject::SetTag(std::string tag) {
    detail::World::Get().registry.Retag(*this, std::move(tag));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        LogError("SetLayer: layer " + std::to_string(layer) + " of " + ToString() + " is outside 0..31");
        return;
    }
    // Setting the layer it already has returns early and so marks nothing as changed.
    if (layer_ == layer) return;
    layer_ = layer;
    // What reads the layer lies on this object, so it is listed as the moved transforms are.
    transform_->NoteChanged();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    transform_->NoteChanged();
    // On an object being destroyed only its own flag changes; the active state in the hierarchy,
    // which the destroy queue has already set to false, is not refreshed.
    if (!destroying_) detail::World::Get().lifecycle.RefreshActiveState(*this);
}

// Takes ownership and links the component back to this object. Both links are set before the
// lifecycle hears of it. The behaviour_ pointer keeps the result of the cast, null for other
// components, so that contact messages and destruction need no cast of their own.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->gameObject_ = this;
    added->behaviour_ = ComponentType::Cast<Behaviour>(added);
    components_.push_back(std::move(component));
    SceneEpoch::Reshape();
    detail::World::Get().lifecycle.ComponentAdded(*added);
    return added;
}

// Swaps in another transform without disturbing the scene around it: the new one takes over the
// local placement, the parent and the children, and the old one is buried rather than freed, since
// code may still be running inside it.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* fresh = replacement.get();
    fresh->gameObject_ = this;
    fresh->localPosition_ = old->localPosition_;
    fresh->localRotation_ = old->localRotation_;
    fresh->localScale_ = old->localScale_;
    fresh->parent_ = old->parent_;
    fresh->children_ = std::move(old->children_);
    // The children still point at the old transform and must be turned to the new one before it is
    // retired.
    for (Transform* child : fresh->children_)
        child->parent_ = fresh;
    // Replaced in place so that the object keeps its position among its siblings: in A, old, C the
    // new transform becomes the second entry.
    auto& siblings = old->Siblings();
    std::replace(siblings.begin(), siblings.end(), old, fresh);
    transform_ = fresh;
    SceneEpoch::Reshape();
    fresh->NoteChanged();
    auto place = std::find_if(components_.begin(), components_.end(),
                              [old](const auto& owned) { return owned.get() == old; });
    // The replacement takes the slot in components_ that owned the old transform, so the component
    // order stays the same, and the exchange hands the old owner to the graveyard.
    detail::World::Get().destroys.Bury(std::exchange(*place, std::move(replacement)));
    return fresh;
}

// Walks depth first with a stack of its own instead of recursion, parents before children. When
// visit returns false the whole walk ends, not just the current branch.
void GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        if (!visit(*object)) return;
        const auto& children = object->transform_->children_;
        // Pushed in reverse so that the first child is popped first. For A with children B and C,
        // and D under B, the stack goes from A to C, B, then to C, D, and the visits run A, B, D,
        // C.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const GameObject* next = (*child)->gameObject();
            // Leaving out an inactive child leaves out everything below it as well.
            if (includeInactive || next->activeInHierarchy_) pending.push_back(next);
        }
    }
}

const GameObject* GameObject::parentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::ForEachObject(const std::function<void(const GameObject&)>& visit) {
    for (const auto& object : detail::World::Get().registry.objects())
        visit(*object);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return detail::World::Get().registry.FindActive(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return detail::World::Get().registry.FindActiveWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return detail::World::Get().registry.FindAllActiveWithTag(tag);
}

template <class Argument>
void GameObject::SendContact(void (Behaviour::*callback)(Argument*), std::string_view name,
                             Argument* argument) {
    // The enabled behaviours are taken before any of them is called.
    const ContactTargetList targets;
    // A behaviour that an earlier callback adds or enables is not in the list and misses this
    // message.
    for (const auto& component : components_) {
        if (component->behaviour_ && component->behaviour_->isActiveAndEnabled())
            (*targets).emplace_back(component->behaviour_);
    }
    for (const auto& target : *targets) {
        Behaviour* behaviour = target.Get();
        // Checked again because an earlier callback may have destroyed or disabled this behaviour
        // after it was listed.
        if (behaviour && behaviour->isActiveAndEnabled()) {
            Guarded(behaviour, name, [&] { (behaviour->*callback)(argument); });
        }
    }
}

// The phase is used directly as an index into both tables, so ContactPhase must number enter, stay
// and exit as 0, 1 and 2, and the tables must keep the same order.
void GameObject::SendTriggerMessage2D(ContactPhase phase, Collider2D* other) {
    static constexpr std::array kCallbacks{&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D,
                                           &Behaviour::OnTriggerExit2D};
    static constexpr std::array<std::string_view, 3> kNames{"OnTriggerEnter2D", "OnTriggerStay2D",
                                                            "OnTriggerExit2D"};
    SendContact(kCallbacks[static_cast<size_t>(phase)], kNames[static_cast<size_t>(phase)], other);
}

// Relies on the same numbering of the phases as the trigger messages. All receiving behaviours are
// handed the same collision pointer, so a change one of them makes to it is seen by those called
// later.
void GameObject::SendCollisionMessage2D(ContactPhase phase, Collision2D* collision) {
    static constexpr std::array kCallbacks{&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D,
                                           &Behaviour::OnCollisionExit2D};
    static constexpr std::array<std::string_view, 3> kNames{"OnCollisionEnter2D", "OnCollisionStay2D",
                                                            "OnCollisionExit2D"};
    SendContact(kCallbacks[static_cast<size_t>(phase)], kNames[static_cast<size_t>(phase)], collision);
}

std::string GameObject::ToString() const {
    return name_ + " (GameObject)";
}

}  // namespace engine
