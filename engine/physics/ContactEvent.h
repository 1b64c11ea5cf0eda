#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

// A change (or the persistence) of a touch between two colliders in one physics step, named by
// their serial numbers with a < b. Solid contacts carry the touch points, the normal from a to b
// and the velocity of b relative to a as the step began; exits carry none of it.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Stay;
    bool isTrigger = false;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    int pointCount = 0;
    std::array<glm::vec2, 2> points{};
    glm::vec2 normal{0.0f};
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace engine
