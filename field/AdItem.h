#pragma once

#include <cstdint>

// One rule of the status-driven advertising list: show an advertisement of kind `adType` on every
// `callsTreshold`-th time the game status becomes `gameEvent`. The status and the kind are held as
// their numbers.
struct AdItem {
    int32_t gameEvent = 0;
    int32_t adType = 0;
    int32_t callsTreshold = 0;
    int32_t calls = 0;

    bool operator==(const AdItem&) const = default;
};
