#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Below this a circle or a box side is no shape at all (Box2D cannot build a polygon that small).
constexpr float kSmallestExtent = 1e-4f;

// `point` in the box's own frame, centred on the box.
glm::vec2 ToBoxFrame(const ShapeGeometry& box, glm::vec2 point) {
    const glm::vec2 d = point - box.center;
    const float c = std::cos(box.angle);
    const float s = std::sin(box.angle);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

}  // namespace

bool ShapeGeometry::IsDegenerate() const {
    if (kind == Kind::Circle) return !(radius > kSmallestExtent);
    return !(size.x > kSmallestExtent && size.y > kSmallestExtent);
}

bool ShapeGeometry::Contains(glm::vec2 point) const {
    return DistanceTo(point) <= 0.0f;
}

float ShapeGeometry::DistanceTo(glm::vec2 point) const {
    if (kind == Kind::Circle) return std::max(0.0f, glm::length(point - center) - radius);
    const glm::vec2 local = ToBoxFrame(*this, point);
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 outside{std::max(std::abs(local.x) - half.x, 0.0f),
                            std::max(std::abs(local.y) - half.y, 0.0f)};
    return glm::length(outside);
}

}  // namespace engine
