/*
 * Looks the name up in the scene first and creates an object only when that finds nothing.
 */
#include "field/common/ObjectFinder.h"

#include "engine/core/GameObject.h"

engine::GameObject* ObjectFinder::getObject(const std::string& name) {
    const std::string objectName = name.empty() ? "SingletonObject" : name;
    if (engine::GameObject* found = engine::GameObject::Find(objectName)) return found;
    return engine::GameObject::Create(objectName);
}
