#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ContactPhase.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Collision2D;
class SceneManager;
namespace detail {
class DestroyQueue;
class Lifecycle;
class Registry;
}  // namespace detail

// A thing in the scene: a name, a tag, a layer, an active flag, a Transform and components.
class GameObject final : public Object {
public:
    // A new active root object (or a child of `parent`, at local zero), in the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);

    // One plain-string tag per object ("Untagged" until set).
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // 0..31; LayerMask has the names.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // The object's own flag, and whether it and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable on the subtree at once; deactivating runs
    // OnDisable on it and stops its routines.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns. Adding a
    // kind of Transform replaces the object's transform (keeping its place and local values).
    template <class T>
    T* AddComponent();
    // The first component of type T, or nullptr. Components whose destroy is pending still count.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into `found`, emptied first (a list kept by the caller keeps its memory).
    template <class T>
    void GetComponents(std::vector<T*>& found) const;
    // The same, added after what `found` holds.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    // Depth first over this object and its descendants (active ones only unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents upwards (active ones only unless asked).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The first active object with this name, or whose path ends with "A/B/name" (each part the
    // parent of the next); a leading "/" asks for the first part to be a root. Inactive objects are
    // never found.
    static GameObject* Find(std::string_view nameOrPath);
    // Active objects with this tag, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // For the physics module: reports a contact to every enabled behaviour of this object, each call
    // under the engine's callback guard.
    void SendTriggerMessage2D(ContactPhase phase, Collider2D* other);
    void SendCollisionMessage2D(ContactPhase phase, Collision2D* collision);

    // "name (GameObject)".
    std::string ToString() const override;

private:
    friend class Object;
    friend class SceneManager;
    friend class Transform;
    friend class detail::DestroyQueue;
    friend class detail::Lifecycle;
    friend class detail::Registry;

    explicit GameObject(std::string name);

    // Adds a component made as a T; it gets T's class number.
    template <class T>
    T* AddNew();
    Component* AttachComponent(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    // Pre-order over this object and its descendants, skipping inactive ones unless asked; stops
    // when `visit` returns false.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    const GameObject* parentObject() const;
    template <class Argument>
    void SendContact(void (Behaviour::*callback)(Argument*), std::string_view name, Argument* argument);
    static void ForEachObject(const std::function<void(const GameObject&)>& visit);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Kept across scene loads (the whole root hierarchy shares the flag).
    bool persistent_ = false;
    // Its OnDisable/OnDestroy are running or have run.
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (T* existing = ComponentType::Cast<T>(transform_)) return existing;
    }
    return AddNew<T>();
}

template <class T>
T* GameObject::AddNew() {
    auto made = std::make_unique<T>();
    made->Component::classNumber_ = ComponentType::Of<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(ReplaceTransform(std::move(made)));
    } else {
        return static_cast<T*>(AttachComponent(std::move(made)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* found = ComponentType::Cast<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (T* match = ComponentType::Cast<T>(component.get())) found.push_back(match);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const {
    found.clear();
    AppendComponents(found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&found](const GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&found](const GameObject& object) {
        object.AppendComponents(found);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parentObject()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    GameObject::ForEachObject([&](const GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        object.AppendComponents(found);
    });
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    GameObject::ForEachObject([&](const GameObject& object) {
        if (found || (!includeInactive && !object.activeInHierarchy())) return;
        found = object.GetComponent<T>();
    });
    return found;
}

}  // namespace engine

#include "engine/core/Transform.h"
