#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Where two solid colliders touch, with the surface normal pointing from the other collider towards
// the one that receives the contact.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
};

}  // namespace engine
