#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct PhysicsShape;

// One collider met by a ray or a segment: where, with which surface normal, and how far along.
struct ShapeHit {
    PhysicsShape* shape = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;
};

}  // namespace engine
