#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// A friend of the player on the social network, with the level reached and the avatar on the map.
struct FriendData {
    std::string userID;
    std::string FacebookID;
    std::shared_ptr<engine::Sprite> picture = nullptr;
    int32_t level = 0;
    engine::Ref<engine::GameObject> avatar = nullptr;
};
