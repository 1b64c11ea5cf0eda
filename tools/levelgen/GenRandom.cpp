/*
 * Advances a 64-bit state by a constant and mixes it into each draw.
 */
#include "GenRandom.h"

uint64_t GenRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int GenRandom::Below(int count) {
    if (count <= 0) return 0;
    const uint64_t n = static_cast<uint64_t>(count);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t value = 0;
    // Limit is a multiple of n; keeping values beyond it would favour small remainders.
    do {
        value = Next();
    } while (value >= limit);
    return static_cast<int>(value % n);
}
