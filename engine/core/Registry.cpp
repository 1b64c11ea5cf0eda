/*
 * Owns the game objects and answers lookups by name, path and tag. CreateGameObject files a new
 * object in the owning list, the roots and both indexes; Rename and Retag keep the indexes in step
 * with the strings; Release hands ownership to the caller. The indexes hold raw pointers, so an
 * object must leave them before it is freed. Lookups test activeInHierarchy at the time of the
 * call, so a change of active state needs no update here.
 */
#include "engine/core/Registry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

bool CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

// Whether the parents of `object`, nearest first, are named like the parts of `parents` read from
// the end ("A/B" for an object under B under A). With `rooted`, the last of them must be a root.
bool ParentsMatch(const GameObject& object, std::string_view parents, bool rooted) {
    const Transform* ancestor = object.transform()->parent();
    // For parents "A/B" the first turn compares B with the nearest parent, the second A with the
    // one above it.
    while (!parents.empty()) {
        const size_t slash = parents.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? parents : parents.substr(slash + 1);
        if (!ancestor || ancestor->name() != part) return false;
        ancestor = ancestor->parent();
        parents = slash == std::string_view::npos ? std::string_view() : parents.substr(0, slash);
    }
    // ancestor is now one above the last match; null means that match was a root, or the object
    // itself when parents was empty.
    return !rooted || ancestor == nullptr;
}

}  // namespace

// Each name (or tag) of the objects once.
std::vector<std::string_view> Registry::DistinctKeys(const std::vector<GameObject*>& objects,
                                                     std::string GameObject::*key) {
    // The views point into the objects' own strings, so the objects must stay alive and keep their
    // names while the list is in use.
    std::vector<std::string_view> keys;
    for (const GameObject* object : objects)
        keys.push_back(object->*key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

Registry::~Registry() {
    // Children before parents is not needed: objects do not touch each other when freed.
    roots_.clear();
    objects_.clear();
}

GameObject* Registry::CreateGameObject(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    auto transform = std::make_unique<Transform>();
    transform->classNumber_ = ComponentType::Of<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    objects_.push_back(std::move(owned));
    roots_.push_back(object->transform_);
    SceneEpoch::Reshape();
    // name has been moved from by now, so the key is read from the object.
    names_.Insert(object->name_, object);
    tags_.Insert(object->tag_, object);
    return object;
}

std::vector<std::unique_ptr<GameObject>> Registry::Release(std::vector<GameObject*> going) {
    std::sort(going.begin(), going.end(), CreatedBefore);
    const auto isGoing = [&going](const GameObject* object) {
        return std::binary_search(going.begin(), going.end(), object, CreatedBefore);
    };
    // One sweep per distinct name: releasing 100 objects that share a name passes over their group
    // once and does not search it 100 times.
    for (std::string_view name : DistinctKeys(going, &GameObject::name_))
        names_.EraseIf(name, isGoing);
    for (std::string_view tag : DistinctKeys(going, &GameObject::tag_))
        tags_.EraseIf(tag, isGoing);
    std::vector<std::unique_ptr<GameObject>> released;
    size_t kept = 0;
    for (auto& owned : objects_) {
        if (isGoing(owned.get())) {
            released.push_back(std::move(owned));
        } else {
            // Closes the gaps in order: releasing the second and fourth of five leaves the others
            // in slots 0, 1 and 2. Before the first gap this moves a unique_ptr onto itself, which
            // keeps its object.
            objects_[kept++] = std::move(owned);
        }
    }
    objects_.resize(kept);
    return released;
}

void Registry::Rename(GameObject& object, std::string name) {
    // Must come before the name changes, since Erase finds the group by the old name.
    names_.Erase(object.name_, &object);
    object.name_ = std::move(name);
    names_.Insert(object.name_, &object);
}

void Registry::Retag(GameObject& object, std::string tag) {
    tags_.Erase(object.tag_, &object);
    object.tag_ = std::move(tag);
    tags_.Insert(object.tag_, &object);
}

GameObject* Registry::FindActive(std::string_view nameOrPath) const {
    const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    // "/A/B" ends up as rooted, name "B" and parents "A"; a path that ends in a slash leaves the
    // name empty and finds nothing.
    const std::string_view parents =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(0, slash);
    if (name.empty()) return nullptr;
    const auto* named = names_.Find(name);
    if (!named) return nullptr;
    for (GameObject* object : *named) {
        if (object->activeInHierarchy() && ParentsMatch(*object, parents, rooted)) return object;
    }
    return nullptr;
}

GameObject* Registry::FindActiveWithTag(std::string_view tag) const {
    const auto* tagged = tags_.Find(tag);
    if (!tagged) return nullptr;
    for (GameObject* object : *tagged) {
        if (object->activeInHierarchy()) return object;
    }
    return nullptr;
}

// The result is a separate list, so retagging objects while walking it does not disturb the walk.
std::vector<GameObject*> Registry::FindAllActiveWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (const auto* tagged = tags_.Find(tag)) {
        std::copy_if(tagged->begin(), tagged->end(), std::back_inserter(found),
                     [](const GameObject* object) { return object->activeInHierarchy(); });
    }
    return found;
}

}  // namespace engine::detail
