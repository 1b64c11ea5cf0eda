#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Transform;

// Where a transform puts a point of its own space in the world plane, worked out in one walk up its
// parents: the point, the turn of the transform about z (radians) and its world scale in x and y.
struct Placement2D {
    glm::vec2 point{0.0f};
    float angle = 0.0f;
    glm::vec2 scale{1.0f};

    static Placement2D Of(const Transform& transform, glm::vec2 localPoint = glm::vec2(0.0f));

    bool operator==(const Placement2D&) const = default;
};

}  // namespace engine
