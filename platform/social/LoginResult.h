#pragma once

#include <string>

// The end of a login: cancelled by the player, or an error text (empty when none). Whether the player
// is logged in afterwards is the client's to tell.
struct LoginResult {
    bool cancelled = false;
    std::string error;
};
