#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;

// One collider met by a ray or a segment: the hit point, the surface normal there, how far along the
// cast it lies (in world units and as a fraction of the cast) and the collider. A cast that starts
// inside a collider meets it at the start, at distance 0, with the normal against the cast. An empty
// hit (no collider) tests false.
struct RaycastHit2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
