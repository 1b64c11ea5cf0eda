/*
 * Keeps one live instance of the component and edits the friend list, which is static and so
 * outlives any instance. Friends are matched by userID through a linear search.
 */
#include "services/FacebookManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void FacebookManager::Awake() {
    if (THIS && THIS.Get() != this) {
        Destroy(gameObject());
        return;
    }
    THIS = this;
    DontDestroyOnLoad(gameObject());
}

void FacebookManager::OnEnable() {
    FacebookEnable = false;
}

void FacebookManager::OnDestroy() {
    // A duplicate that Awake turned away ends up here too; the check keeps it from clearing the
    // surviving instance's reference.
    if (THIS.Get() == this) THIS = nullptr;
}

void FacebookManager::AddFriend(FriendData friendData) {
    const bool known = std::any_of(Friends.begin(), Friends.end(), [&](const FriendData& entry) {
        return entry.userID == friendData.userID;
    });
    if (!known) Friends.push_back(std::move(friendData));
}

void FacebookManager::SetPicture(const std::string& id, std::shared_ptr<engine::Sprite> picture) {
    const auto match = std::find_if(Friends.begin(), Friends.end(),
                                    [&](const FriendData& entry) { return entry.userID == id; });
    if (match != Friends.end()) match->picture = std::move(picture);
}
