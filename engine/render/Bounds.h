#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box given by its centre and half its size.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    constexpr Bounds() = default;
    constexpr Bounds(glm::vec3 centre, glm::vec3 size) : center(centre), extents(size * 0.5f) {}

    constexpr glm::vec3 size() const { return extents * 2.f; }
    constexpr glm::vec3 min() const { return center - extents; }
    constexpr glm::vec3 max() const { return center + extents; }

    // Grows the box to hold `point`.
    void Encapsulate(glm::vec3 point) {
        const glm::vec3 lo = glm::min(min(), point);
        const glm::vec3 hi = glm::max(max(), point);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

}  // namespace engine
