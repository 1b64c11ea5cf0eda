#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// What a pointer handler is told: where the pointer is (screen pixels, origin at the bottom left),
// how far it moved since the last frame, where it went down, the same point on the canvas plane in
// world space, and the objects it is over and was pressed on.
struct PointerEventData {
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    glm::vec3 worldPosition{0.f};
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
};

}  // namespace engine
