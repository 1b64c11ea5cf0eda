#include "engine/core/Random.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// std::mt19937's output is fixed by the standard; its distributions are not, so none of them is used here.
std::mt19937 g_generator(Random::DefaultSeed);
StaticReset g_reset([] { Random::InitState(Random::DefaultSeed); });

std::uint32_t NextWord() {
    return static_cast<std::uint32_t>(g_generator());
}

// A number below `range` (1 .. 2^32) with every value equally likely: words from the uneven top end of the
// 32-bit space are drawn again.
std::uint32_t Below(std::uint64_t range) {
    constexpr std::uint64_t words = std::uint64_t{1} << 32;
    if (range >= words) return NextWord();
    const std::uint64_t limit = words - words % range;
    std::uint64_t word = NextWord();
    while (word >= limit)
        word = NextWord();
    return static_cast<std::uint32_t>(word % range);
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    g_generator.seed(seed);
}

int Random::Int(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return static_cast<int>(static_cast<std::int64_t>(lo) + Below(range));
}

std::size_t Random::Index(std::size_t n) {
    if (n == 0) {
        LogError("Random index asked from an empty range; using 0");
        return 0;
    }
    return Below(n);
}

float Random::value() {
    // The top 24 bits, one float mantissa's worth, spread evenly over [0, 1] with both ends reachable.
    constexpr double top = (1 << 24) - 1;
    return static_cast<float>(static_cast<double>(NextWord() >> 8) / top);
}

float Random::Float(float lo, float hi) {
    const double t = value();
    // Kept as separate steps so that no compiler fuses them into one multiply-add, which rounds differently.
    const double offset = (static_cast<double>(hi) - lo) * t;
    const auto result = static_cast<float>(lo + offset);
    return std::clamp(result, std::min(lo, hi), std::max(lo, hi));
}

}  // namespace engine
