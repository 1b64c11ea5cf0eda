#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A download under way. When `done`, either `error` tells why nothing came (refused, timed out, over
// the byte limit, an HTTP status other than 200), or `bytes` holds the answer.
struct FetchRequest {
    bool done = false;
    int status = 0;
    std::string error;
    std::vector<std::uint8_t> bytes;
};
