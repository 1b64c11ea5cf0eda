#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Template;
class Transform;
template <class T>
class Ref;
namespace detail {
class ObjectTable;
class DestroyQueue;
}  // namespace detail

// The base of everything that lives in a scene (game objects and their components). Objects are
// owned by the engine: they are created with GameObject::Create, Instantiate or AddComponent and go
// away through Destroy. Code that keeps an object beyond the current call holds a Ref to it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A number unique to this object for the whole run; it also gives the creation order.
    uint32_t GetInstanceID() const { return serial_; }

    // "name (Type)", for logs.
    virtual std::string ToString() const = 0;

    // A new instance of a template, named "<template>(Clone)". Its Awake and OnEnable have run when
    // this returns (when it is active); its Start comes in the next frame. The forms with a position
    // place the root at that world position and rotation; the forms with a parent put it under that
    // parent (keeping the template's local values when no position is given). A null template
    // throws MissingReference.
    static GameObject* Instantiate(const Template* original);
    static GameObject* Instantiate(const Template* original, Transform* parent);
    static GameObject* Instantiate(const Template* original, const glm::vec3& position,
                                   const glm::quat& rotation);
    static GameObject* Instantiate(const Template* original, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent);

    // Destroys a game object (with its children) or a component at the end of the frame, or once
    // `delay` seconds of game time have passed. Until then it is still found, counted and readable;
    // with no delay it gets no further Start or Update. A null object is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f);
    // Destroys at once (OnDisable, OnDestroy, then its Refs read null).
    static void DestroyImmediate(Object* object);
    // Keeps the object's root hierarchy alive across scene loads (a child marks its root). An object
    // whose destroy is pending is not kept. A kept root that is put under another object follows that
    // object's root from then on.
    static void DontDestroyOnLoad(Object* object);

    // Components of type T in the scene, in creation order of their objects (active objects only
    // unless asked).
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    Object();

    // Whether Destroy with no delay was asked for this object (it goes at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

private:
    template <class>
    friend class Ref;
    friend class detail::ObjectTable;
    friend class detail::DestroyQueue;

    uint32_t index_ = 0;
    uint32_t serial_ = 0;
    bool destroyRequested_ = false;
};

// "name (Type)", or "null" for no object.
std::string ToString(const Object* object);

}  // namespace engine
