#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The game's one random generator. A seed gives the same sequence on every machine and library version: the
// generator is a 32-bit Mersenne Twister and the mapping of its output onto ranges is our own.
class Random {
public:
    // The seed in use after start-up and after a static reset.
    static constexpr std::uint32_t DefaultSeed = 5489u;

    static void InitState(std::uint32_t seed);

    // A whole number from lo to hi, both ends included (Int(10, 19) can give 10 and 19). Given the ends the
    // other way round, the same range is used.
    static int Int(int lo, int hi);
    // An index from 0 to n - 1; n = 0 gives 0 and an error line.
    static std::size_t Index(std::size_t n);
    // A number from lo to hi, both ends included (either end may be the larger).
    static float Float(float lo, float hi);
    // A number from 0 to 1, both ends included.
    static float value();
};

}  // namespace engine
