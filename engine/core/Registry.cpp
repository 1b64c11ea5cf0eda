#include "engine/core/Registry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

// Whether the parents of `object`, nearest first, are named like the parts of `parents` read from
// the end ("A/B" for an object under B under A). With `rooted`, the last of them must be a root.
bool ParentsMatch(const GameObject& object, std::string_view parents, bool rooted) {
    const Transform* ancestor = object.transform()->parent();
    while (!parents.empty()) {
        const size_t slash = parents.rfind('/');
        const std::string_view part = slash == std::string_view::npos ? parents : parents.substr(slash + 1);
        if (!ancestor || ancestor->name() != part) return false;
        ancestor = ancestor->parent();
        parents = slash == std::string_view::npos ? std::string_view() : parents.substr(0, slash);
    }
    return !rooted || ancestor == nullptr;
}

}  // namespace

Registry::~Registry() {
    // Children before parents is not needed: objects do not touch each other when freed.
    roots_.clear();
    objects_.clear();
}

GameObject* Registry::CreateGameObject(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    objects_.push_back(std::move(owned));
    roots_.push_back(object->transform_);
    names_.Insert(object->name_, object);
    tags_.Insert(object->tag_, object);
    return object;
}

std::unique_ptr<GameObject> Registry::Release(GameObject& object) {
    names_.Erase(object.name_, &object);
    tags_.Erase(object.tag_, &object);
    auto place = std::lower_bound(objects_.begin(), objects_.end(), &object, [](const auto& owned, GameObject* key) {
        return owned->GetInstanceID() < key->GetInstanceID();
    });
    if (place == objects_.end() || place->get() != &object) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*place);
    objects_.erase(place);
    return released;
}

void Registry::Rename(GameObject& object, std::string name) {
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
    const std::string_view parents = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(0, slash);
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

std::vector<GameObject*> Registry::FindAllActiveWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (const auto* tagged = tags_.Find(tag)) {
        std::copy_if(tagged->begin(), tagged->end(), std::back_inserter(found),
                     [](const GameObject* object) { return object->activeInHierarchy(); });
    }
    return found;
}

}  // namespace engine::detail
