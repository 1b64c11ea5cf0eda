/*
 * Turns a single touch into camera movement and keeps the result inside the map. Update either
 * follows the finger through HandleTouch or lets the last drag step, `deltaV`, run out in Glide.
 * Dragging goes through SetPosition, which clamps, while Glide writes the position directly and
 * relies on LateUpdate to clamp it in the same frame. The static `canMove` stops both kinds of
 * movement.
 */
#include "meta/MapCamera.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace {

bool OverInterface(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(pointerId);
}

}  // namespace

void MapCamera::Awake() {
    _transform = transform();
    canMove = true;
}

void MapCamera::Update() {
    if (engine::Input::touchCount() == 1) {
        HandleTouch();
        return;
    }
    // No finger, or more than one, ends the drag; a finger still down then needs a new Began to
    // drag again.
    touched = false;
    if (canMove) Glide();
}

void MapCamera::HandleTouch() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (OverInterface(touch.fingerId)) {
        touched = false;
        return;
    }
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            touched = true;
            deltaV = glm::vec2(0.f);
            _prevPosition = firstV = touch.position;
            currentTime = engine::Time::time();
            break;
        case engine::TouchPhase::Moved:
            // Only a drag that began on the map moves it; a finger that came off a button has no
            // start to drag from.
            if (!touched) break;
            if (canMove) {
                // The map follows the finger, so a finger going up the screen sends the camera
                // down.
                moveDirection = _prevPosition.y < touch.position.y ? MapDirection::Down : MapDirection::Up;
                MoveCamera(_prevPosition, touch.position);
                deltaV = _prevPosition - touch.position;
            } else {
                // While the map is held, the stored step is dropped, so no glide starts from it
                // once `canMove` returns.
                deltaV = glm::vec2(0.f);
            }
            _prevPosition = touch.position;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            touched = false;
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

// A long frame stops the glide rather than flinging the camera back the other way.
void MapCamera::Glide() {
    // A frame of 0.02 s keeps 0.8 of the step; from 0.1 s on the factor is 0.
    deltaV *= std::max(0.f, 1.f - engine::Time::deltaTime() * kGlideDamping);
    if (deltaV == glm::vec2(0.f)) return;
    engine::Transform* own = _transform.Get();
    if (!own) return;
    const glm::vec2 step = deltaV / kGlideDivisor;
    // `deltaV` is in screen pixels, so a step of 30 pixels moves the camera one world unit in this
    // frame.
    own->SetPosition(own->position() + own->right() * step.x + own->up() * step.y);
}

void MapCamera::MoveCamera(glm::vec2 from, glm::vec2 to) {
    const engine::Camera* view = Camera.Get();
    engine::Transform* own = _transform.Get();
    if (!view || !own || OverInterface(-1)) return;
    // Start minus end moves the camera against the finger, which keeps the same map point under
    // it.
    const glm::vec3 shift = view->ScreenToWorldPoint(glm::vec3(from, 0.f)) - view->ScreenToWorldPoint(glm::vec3(to, 0.f));
    SetPosition(glm::vec2(own->localPosition() + shift));
}

glm::vec2 MapCamera::Clamped(glm::vec2 position) const {
    const engine::Camera* view = Camera.Get();
    const float h = view ? view->orthographicSize() : 0.f;
    const int height = std::max(1, engine::Screen::height());
    // Half the view's width follows from its half height: size 5 on a 1080 by 1920 screen gives
    // 2.8125, so bounds from -4 to 4 let x run from -1.1875 to 1.1875.
    const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    const glm::vec3 lo = Bounds.min();
    const glm::vec3 hi = Bounds.max();
    return {ClampedAxis(position.x, lo.x + w, hi.x - w), ClampedAxis(position.y, lo.y + h, hi.y - h)};
}

// A view wider (or taller) than the map keeps the map in its middle.
float MapCamera::ClampedAxis(float value, float low, float high) {
    // std::clamp needs low <= high. With bounds from -2 to 2 and a half width of 2.8125 the limits
    // cross at 0.8125 and -0.8125, and the result is 0.
    if (low > high) return (low + high) / 2.f;
    return std::clamp(value, low, high);
}

void MapCamera::SetPosition(glm::vec2 position) {
    engine::Transform* own = _transform.Get();
    if (!own) return;
    const glm::vec2 at = Clamped(position);
    own->SetPosition({at.x, at.y, own->position().z});
}

void MapCamera::LateUpdate() {
    if (const engine::Transform* own = _transform.Get()) SetPosition(glm::vec2(own->position()));
}
