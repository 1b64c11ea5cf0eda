#pragma once

#include <cstddef>

// The most a download may take: bytes in the answer and seconds (real time) until it is complete.
struct FetchLimits {
    std::size_t maxBytes = 0;
    float timeoutSeconds = 0.0f;
};
