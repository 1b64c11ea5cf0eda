#pragma once

#include <cstddef>

namespace engine {

// The most an image from outside the game may be: its file size and its pixel size. An image over
// any of them is refused before it is decoded.
struct ImageLimits {
    std::size_t maxBytes = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

}  // namespace engine
