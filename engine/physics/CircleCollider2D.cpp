/*
 * The centre scales per axis, the radius by the larger factor: radius 0.5 at scale (-3, 2) gives
 * 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeGeometry CircleCollider2D::Outline(glm::vec2 scale) const {
    ShapeGeometry circle;
    circle.kind = ShapeGeometry::Kind::Circle;
    circle.center = offset() * scale;
    circle.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    return circle;
}

}  // namespace engine
