#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class ComponentType;
class GameObject;
class Transform;
namespace detail {
class DestroyQueue;
class Lifecycle;
class Registry;
}  // namespace detail

// A part of a game object. Components are made by GameObject::AddComponent and belong to one object
// for life.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The same searches as on the game object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // "object name (ComponentType)".
    std::string ToString() const override;

protected:
    Component() = default;

private:
    friend class ComponentType;
    friend class GameObject;
    friend class detail::DestroyQueue;
    friend class detail::Lifecycle;
    friend class detail::Registry;

    GameObject* gameObject_ = nullptr;
    // The number of its concrete class (see ComponentType), given when it is made.
    std::uint32_t classNumber_ = 0;
    // Its OnDestroy is running or has run (it leaves its object at once after).
    bool destroying_ = false;
    // This component as a behaviour, when it is one (the lifecycle only concerns behaviours).
    Behaviour* behaviour_ = nullptr;
};

}  // namespace engine

// The forwarding templates above need the whole GameObject.
#include "engine/core/GameObject.h"
