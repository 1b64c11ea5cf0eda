#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// A tap on something drawn on the map: the pointer goes down within `radius` of it and comes up there
// again without having travelled (a press that drags the map is no tap). Feed it once a frame.
class MapTap {
public:
    // How far (screen pixels) the pointer may travel between press and release.
    static constexpr float kSlopPixels = 24.f;

    // True in the frame of such a release.
    bool Released(const glm::vec3& centre, float radius);

    // The pointer's world point on the map plane (z = 0), through the main camera.
    static glm::vec3 PointerWorld();

private:
    bool pressedHere_ = false;
    glm::vec2 pressScreen_{0.f};
};
