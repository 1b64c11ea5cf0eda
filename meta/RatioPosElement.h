#pragma once

#include <glm/vec3.hpp>

// A position that belongs to one camera size.
struct RatioPosElement {
    float cameraSize = 0.f;
    glm::vec3 pos{0.f};
};
