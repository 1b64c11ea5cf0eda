#include "engine/physics/Placement2D.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

// The same composition as Transform::TransformPoint, rotation() and lossyScale(), in one pass.
Placement2D Placement2D::Of(const Transform& transform, glm::vec2 localPoint) {
    glm::vec3 point(localPoint, 0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 scale(1.0f);
    for (const Transform* t = &transform; t; t = t->parent()) {
        point = t->localPosition() + t->localRotation() * (t->localScale() * point);
        rotation = t->localRotation() * rotation;
        scale = t->localScale() * scale;
    }
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    // Most objects are not turned at all; the arc tangent is the costly part of the walk.
    const float angle = right.y == 0.0f && right.x > 0.0f ? 0.0f : std::atan2(right.y, right.x);
    return {glm::vec2(point), angle, glm::vec2(scale)};
}

}  // namespace engine
