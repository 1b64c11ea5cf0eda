#include "engine/physics/Placement2D.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The last turn worked out, by the exact bits of the axis it came from. The colliders under one
// turning parent all share its turn, and the arc tangent is the costly part of the walk.
struct LastTurn {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    float angle = 0.0f;
    bool known = false;
};

LastTurn g_lastTurn;
StaticReset g_lastTurnReset([] { g_lastTurn = {}; });

// The turn about z that sends the x axis to `right`.
float TurnOf(const glm::vec3& right) {
    // Most objects are not turned at all.
    if (right.y == 0.0f && right.x > 0.0f) return 0.0f;
    const std::uint32_t x = std::bit_cast<std::uint32_t>(right.x);
    const std::uint32_t y = std::bit_cast<std::uint32_t>(right.y);
    if (!g_lastTurn.known || g_lastTurn.x != x || g_lastTurn.y != y)
        g_lastTurn = {x, y, std::atan2(right.y, right.x), true};
    return g_lastTurn.angle;
}

}  // namespace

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
    return {glm::vec2(point), TurnOf(right), glm::vec2(scale)};
}

}  // namespace engine
