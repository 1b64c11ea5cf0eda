#pragma once

#include <cstdint>

// The generator's own random numbers (splitmix64): the same seed gives the same sounds on every
// machine and with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // In [0, 1).
    double Unit();
    // In [lo, hi).
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t state_;
};
