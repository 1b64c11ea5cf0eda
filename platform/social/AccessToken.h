#pragma once

#include <string>

// The login the client holds: the user's id on the network and the token it sends with requests.
// The token stays with the client; the game only reads the user id.
struct AccessToken {
    std::string userId;
    std::string tokenString;
};
