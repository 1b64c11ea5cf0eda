#pragma once

#include <random>

#include <glm/vec2.hpp>

// A player's unsteady hand: each release point is turned about the launcher by an angle drawn from a
// normal distribution with the given standard deviation, from a generator of its own seeded by the
// play's seed and level, so that the game's own random numbers are drawn as without it. A steady hand
// (0 degrees) draws nothing and releases exactly where it aimed.
class AimError {
public:
    AimError(float degrees, unsigned seed, int level);

    // Where the hand lets go when it aims at `aim` from `launcher`: on the turned direction, at the
    // same distance, but never below `lowest` (a release down there would not count).
    glm::vec2 Release(glm::vec2 launcher, glm::vec2 aim, float lowest);

private:
    // A standard normal draw (Box-Muller over the generator's own bits, the same on every library).
    double Normal();
    double Uniform();

    float degrees_;
    std::mt19937 generator_;
};
