#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectIndex.h"

namespace engine {
class GameObject;
class Transform;

namespace detail {

// Every live game object of the engine: it owns them, keeps the roots of the scene in order and
// indexes them by name and by tag.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    // Frees every object without callbacks (a reset).
    ~Registry();

    // A new active root object with its Transform, at the end of the roots.
    GameObject* CreateGameObject(std::string name);
    // Takes the objects out of every list and index (not out of the hierarchy) and hands them over.
    std::vector<std::unique_ptr<GameObject>> Release(std::vector<GameObject*> going);

    // In creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The root transforms in scene order.
    std::vector<Transform*>& roots() { return roots_; }

    void Rename(GameObject& object, std::string name);
    void Retag(GameObject& object, std::string tag);

    GameObject* FindActive(std::string_view nameOrPath) const;
    GameObject* FindActiveWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllActiveWithTag(std::string_view tag) const;

private:
    static std::vector<std::string_view> DistinctKeys(const std::vector<GameObject*>& objects,
                                                      std::string GameObject::*key);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    ObjectIndex names_;
    ObjectIndex tags_;
};

}  // namespace detail
}  // namespace engine
