/*
 * Recognises a tap by remembering on press whether it began near the target, and checking place
 * and travel on release.
 */
#include "platform/levelmap/MapTap.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

glm::vec3 MapTap::PointerWorld() {
    const glm::vec3 screen = engine::Input::mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return screen;
    glm::vec3 world = camera->ScreenToWorldPoint(screen);
    world.z = 0.f;
    return world;
}

bool MapTap::Released(const glm::vec3& centre, float radius) {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        const glm::vec3 at = PointerWorld();
        pressedHere_ = glm::distance(glm::vec2(at), glm::vec2(centre)) <= radius;
        // Travel is measured on the screen, because a map dragged along with the finger can keep
        // the same world point under it.
        pressScreen_ = glm::vec2(Input::mousePosition());
        return false;
    }
    if (!Input::GetMouseButtonUp(0) || !pressedHere_) return false;
    // Cleared before the checks, so one press gives at most one tap.
    pressedHere_ = false;
    const bool still = glm::distance(glm::vec2(Input::mousePosition()), pressScreen_) <= kSlopPixels;
    const glm::vec3 at = PointerWorld();
    return still && glm::distance(glm::vec2(at), glm::vec2(centre)) <= radius;
}
