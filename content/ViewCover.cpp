/*
 * Refits the picture in every LateUpdate from the camera's current size and position, so zooming
 * or reshaping the window needs no separate notice.
 */
#include "content/ViewCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void ViewCover::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!camera || !renderer || !renderer->sprite()) return;
    // The sprite's own bounds leave out this object's scale, so last frame's result does not feed
    // into the next.
    const glm::vec3 picture = renderer->sprite()->bounds().size();
    if (picture.x <= 0.f || picture.y <= 0.f) return;
    const float viewHeight = 2.f * camera->orthographicSize();
    const float viewWidth = viewHeight * camera->aspect();
    // The largest ratio wins, so both sides are covered. A 20 x 10 view over a 16 x 12 picture
    // gives max(1, 1.25, 0.83) = 1.25, a 20 x 15 picture.
    const float scale = std::max({1.f, viewWidth / picture.x, viewHeight / picture.y});
    transform()->SetLocalScale({scale, scale, 1.f});
    const glm::vec3 eye = camera->transform()->position();
    transform()->SetPosition({eye.x, eye.y, transform()->position().z});
}
