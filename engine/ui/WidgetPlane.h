#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace engine {

// The world placement of a widget's own plane, worked out once per draw: points of the widget's
// local space (x, y) map to the world without walking the parents again for each vertex.
class WidgetPlane {
public:
    explicit WidgetPlane(const Transform& transform)
        : origin_(transform.TransformPoint({0.f, 0.f, 0.f})),
          xAxis_(transform.TransformPoint({1.f, 0.f, 0.f}) - origin_),
          yAxis_(transform.TransformPoint({0.f, 1.f, 0.f}) - origin_) {}

    glm::vec3 ToWorld(glm::vec2 local) const { return origin_ + xAxis_ * local.x + yAxis_ * local.y; }

private:
    glm::vec3 origin_;
    glm::vec3 xAxis_;
    glm::vec3 yAxis_;
};

}  // namespace engine
