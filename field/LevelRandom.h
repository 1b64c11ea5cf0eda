#pragma once

#include <cstdint>

// The random draws of the level reader (the colours of a level whose rows name none). Seedable, so
// that a read can be repeated exactly.
class LevelRandom {
public:
    // A whole number from 0 to count - 1, each equally likely; 0 when count is not positive.
    static int Index(int count);
    static void InitState(uint32_t seed);
};
