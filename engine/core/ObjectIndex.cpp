/*
 * Keeps each group sorted by instance ID, so creation order holds even when an object joins late
 * through a rename, and drops a group once it empties, so Find gives nullptr and not an empty
 * list.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::detail {
namespace {

bool CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

}  // namespace

void ObjectIndex::Insert(std::string_view key, GameObject* object) {
    auto group = groups_.find(key);
    if (group == groups_.end()) group = groups_.emplace(std::string(key), std::vector<GameObject*>()).first;
    auto& members = group->second;
    // With IDs 3 and 8 present, 5 goes between them; a newly created object has the highest ID and
    // lands at the end.
    members.insert(std::upper_bound(members.begin(), members.end(), object, CreatedBefore), object);
}

void ObjectIndex::Erase(std::string_view key, GameObject* object) {
    auto group = groups_.find(key);
    if (group == groups_.end()) return;
    auto& members = group->second;
    auto place = std::lower_bound(members.begin(), members.end(), object, CreatedBefore);
    // lower_bound gives the first member not older than the object, which is a different one when
    // the object is not in this group.
    if (place != members.end() && *place == object) members.erase(place);
    if (members.empty()) groups_.erase(group);
}

void ObjectIndex::EraseIf(std::string_view key, const std::function<bool(const GameObject*)>& leaves) {
    auto group = groups_.find(key);
    if (group == groups_.end()) return;
    std::erase_if(group->second, leaves);
    if (group->second.empty()) groups_.erase(group);
}

const std::vector<GameObject*>* ObjectIndex::Find(std::string_view key) const {
    auto group = groups_.find(key);
    return group == groups_.end() ? nullptr : &group->second;
}

}  // namespace engine::detail
