#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// A solid contact as one of its two colliders sees it: the other collider and its rigid body (if it
// has one), the touch points, and the other's velocity relative to this one as the step began. An
// exit has no points and no velocity. Valid for the duration of the callback only.
class Collision2D {
public:
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<ContactPoint2D> contacts;
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace engine
