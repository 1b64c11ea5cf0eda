#pragma once

#include <string>

// The end of a link share: cancelled, an error text (empty when none), and the id of the post made.
struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};
