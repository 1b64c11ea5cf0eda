#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/social/SocialOutcome.h"

// How the offline social network behaves in a run.
struct OfflineSocialSettings {
    // A headless login ends so; in a window the player's choice in the login dialog decides, and a
    // scripted failure still fails.
    SocialOutcome login = SocialOutcome::Succeed;
    SocialOutcome share = SocialOutcome::Succeed;
    // Offline, every graph request ends with an error.
    bool online = true;
    // The id of the local profile a login gives.
    std::string userId = "10203040506070";
    // The id of the post a successful share makes.
    std::string postId = "10203040506070_1";
    // The answer to the picture request in place of the network's own (tests give odd answers).
    std::optional<nlohmann::json> pictureAnswer = std::nullopt;
};
