#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` (1 × 1 until set, full width and height) centred on the offset, scaled by the
// absolute world scale and turned with the object.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size) { Change(size_, size); }

protected:
    ShapeGeometry Outline(glm::vec2 scale) const override;

private:
    glm::vec2 size_{1.0f};
};

}  // namespace engine
