/*
 * The centre follows the signed scale but the size its absolute value: scale (-2, 1) moves offset
 * (1, 0) to (-2, 0).
 */
#include "engine/physics/BoxCollider2D.h"

#include <glm/common.hpp>

namespace engine {

ShapeGeometry BoxCollider2D::Outline(glm::vec2 scale) const {
    ShapeGeometry box;
    box.kind = ShapeGeometry::Kind::Box;
    box.center = offset() * scale;
    box.size = size_ * glm::abs(scale);
    return box;
}

}  // namespace engine
