#include "tools/autoplay/AimError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

// A release at least this far above the lowest height, so that it counts.
constexpr float kAboveLowest = 0.05f;

}  // namespace

AimError::AimError(float degrees, unsigned seed, int level) : degrees_(degrees) {
    std::seed_seq sequence{seed, static_cast<unsigned>(level)};
    generator_.seed(sequence);
}

double AimError::Uniform() {
    // 32 random bits, shifted off zero so that the logarithm below stays finite.
    return (static_cast<double>(generator_()) + 0.5) / 4294967296.0;
}

double AimError::Normal() {
    const double radius = std::sqrt(-2.0 * std::log(Uniform()));
    return radius * std::cos(2.0 * std::numbers::pi * Uniform());
}

glm::vec2 AimError::Release(glm::vec2 launcher, glm::vec2 aim, float lowest) {
    if (degrees_ <= 0.0f) return aim;
    const float turn = glm::radians(degrees_ * static_cast<float>(Normal()));
    const glm::vec2 offset = aim - launcher;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const glm::vec2 direction = glm::normalize(glm::vec2{offset.x * c - offset.y * s, offset.x * s + offset.y * c});
    float distance = glm::length(offset);
    if (direction.y > 1e-4f)
        distance = std::max(distance, (lowest + kAboveLowest - launcher.y) / direction.y);
    return launcher + direction * distance;
}
