#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Canvas;

// A behaviour on a widget's object that implements this decides, point by point, whether the widget
// takes the pointer there: where it answers false the pointer passes through to what lies below.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Canvas& eventCanvas) const = 0;
};

}  // namespace engine
