#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` (0.5 until set) around the offset, scaled by the larger of the absolute world
// scales in x and y.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

protected:
    ShapeGeometry Outline(glm::vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
