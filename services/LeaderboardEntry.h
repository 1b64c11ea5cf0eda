#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/FriendData.h"

// One row of a level's leaderboard.
struct LeaderboardEntry {
    std::string Name;
    std::string userID;
    int32_t position = 0;
    int32_t score = 0;
    std::shared_ptr<engine::Sprite> picture;
    FriendData friendData;
};
