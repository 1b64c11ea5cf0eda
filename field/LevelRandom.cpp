/*
 * Draws come from one generator shared by all callers, so each draw shifts the later ones; the
 * same seed and the same calls repeat the same results.
 */
#include "field/LevelRandom.h"

#include <random>

#include "engine/core/StaticState.h"

namespace {

constexpr uint32_t kDefaultSeed = 5489u;
std::mt19937 g_generator(kDefaultSeed);
engine::StaticReset g_reset([] { g_generator.seed(kDefaultSeed); });

}  // namespace

int LevelRandom::Index(int count) {
    if (count <= 0) return 0;
    // Rejection keeps every index equally likely.
    const uint32_t n = static_cast<uint32_t>(count);
    // The largest multiple of n not above UINT32_MAX. For n = 10 it is 4294967290, and the values
    // from there up are drawn again, since they would favour the low remainders.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    uint32_t value = 0;
    do {
        value = static_cast<uint32_t>(g_generator());
    } while (value >= limit);
    return static_cast<int>(value % n);
}

void LevelRandom::InitState(uint32_t seed) {
    g_generator.seed(seed);
}
