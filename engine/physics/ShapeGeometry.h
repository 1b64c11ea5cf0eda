#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The outline of one collider in the frame of the body that carries it: a circle or a box, already
// scaled by its transform.
struct ShapeGeometry {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    glm::vec2 center{0.0f};  // in the body's frame
    float radius = 0.0f;     // circles
    glm::vec2 size{0.0f};    // boxes, full width and height
    float angle = 0.0f;      // boxes, radians relative to the body

    // Too small to give the physics world a shape (a transform scaled to zero).
    bool IsDegenerate() const;

    // Whether `point`, in the body's frame, lies inside or on the outline.
    bool Contains(glm::vec2 point) const;
    // The distance from `point`, in the body's frame, to the outline (0 inside).
    float DistanceTo(glm::vec2 point) const;

    bool operator==(const ShapeGeometry&) const = default;
};

}  // namespace engine
