/*
 * Ties each Object's life to the ObjectTable: the constructor enters it and the destructor takes
 * it out, after which its Refs read null. Instantiate checks the template, then hands parent and
 * pose to Build, with a null pointer for whichever was not given. Destroy and DestroyImmediate
 * pass the object on to the World's destroys, and DontDestroyOnLoad sets a flag on the root alone.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const Template& Require(const Template* original) {
    if (!original) throw MissingReference("Instantiate was given no template");
    return *original;
}

GameObject* OwnerOf(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return gameObject;
    if (auto* component = dynamic_cast<Component*>(&object)) return component->gameObject();
    return nullptr;
}

}  // namespace

Object::Object() {
    detail::ObjectTable::Add(*this);
}

// Remove ignores an object that is no longer in the table, so one taken out earlier does not free
// its slot twice.
Object::~Object() {
    detail::ObjectTable::Remove(*this);
}

GameObject* Object::Instantiate(const Template* original) {
    return Require(original).Build(nullptr, nullptr);
}

GameObject* Object::Instantiate(const Template* original, Transform* parent) {
    return Require(original).Build(parent, nullptr);
}

GameObject* Object::Instantiate(const Template* original, const glm::vec3& position,
                                const glm::quat& rotation) {
    const Template::Pose pose{position, rotation};
    return Require(original).Build(nullptr, &pose);
}

GameObject* Object::Instantiate(const Template* original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
    const Template::Pose pose{position, rotation};
    return Require(original).Build(parent, &pose);
}

void Object::Destroy(Object* object, float delay) {
    if (object) detail::World::Get().destroys.Request(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) detail::World::Get().destroys.DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* owner = object ? OwnerOf(*object) : nullptr;
    if (!owner) return;
    GameObject* root = owner->transform()->root()->gameObject();
    // The root is tested because the flag goes there: a child of a root that is on its way out is
    // refused too.
    if (root->destroyRequested() || root->destroying_) {
        LogWarning("DontDestroyOnLoad: " + root->ToString() + " is being destroyed and is not kept");
        return;
    }
    root->persistent_ = true;
}

std::string ToString(const Object* object) {
    return object ? object->ToString() : "null";
}

}  // namespace engine
