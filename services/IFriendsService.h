#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/LeaderboardEntry.h"

// What a friends service of the social network offers: the friends, their places on the map and a
// level's leaderboard. The game has no implementation of it.
class IFriendsService {
public:
    virtual ~IFriendsService() = default;

    virtual void GetFriends(std::function<void(const std::map<std::string, std::string>&)> callback) = 0;
    virtual void PlaceFriendsPositionsOnMap(
        std::function<void(const std::map<std::string, int>&)> callback) = 0;
    virtual void GetLeadboardOnLevel(int level,
                                     std::function<void(const std::vector<LeaderboardEntry>&)> callback) = 0;
    virtual void Logout() = 0;
};
