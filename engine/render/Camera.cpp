/*
 * Keeps a list of the living cameras, which each camera joins and leaves by itself, and turns a
 * camera's transform and half-height into an OrthographicView. Both point conversions go through
 * that view, which is built anew on each call, so a moved camera or a resized screen counts at
 * once. main() likewise searches the list each time.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"
#include "engine/render/RenderHost.h"

namespace engine {
namespace {

InstanceList<Camera> g_cameras;
StaticReset g_reset([] { g_cameras.Clear(); });

}  // namespace

Camera::Camera() {
    g_cameras.Add(this);
}

Camera::~Camera() {
    g_cameras.Remove(this);
}

float Camera::aspect() const {
    // At least 1 on both sides: a screen of 0 x 0 gives 1, not a division by zero.
    return static_cast<float>(std::max(RenderHost::ScreenWidth(), 1)) /
           static_cast<float>(std::max(RenderHost::ScreenHeight(), 1));
}

OrthographicView Camera::ViewOf(int pixelWidth, int pixelHeight) const {
    const Transform& placement = *transform();
    return OrthographicView(placement.position(), placement.rotation(), orthographicSize_, pixelWidth,
                            pixelHeight);
}

OrthographicView Camera::view() const {
    return ViewOf(RenderHost::ScreenWidth(), RenderHost::ScreenHeight());
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return view().ScreenToWorld(screen);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return view().WorldToScreen(world);
}

Camera* Camera::main() {
    for (Camera* camera : g_cameras.instances()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine
