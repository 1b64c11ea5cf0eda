/*
 * Moves one dot of the aiming line from startPoint towards nextPoint, frame by frame, while its
 * DrawLine is drawing. Place resets both points to the same spot, so nextPoint has to be set after
 * it or Update turns the picture off.
 */
#include "play/LinePoint.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "play/DrawLine.h"

void LinePoint::Place(glm::vec2 position, bool glow) {
    // The depth is kept; only x and y follow the line.
    const float z = transform()->position().z;
    transform()->SetPosition({position.x, position.y, z});
    startPoint = position;
    nextPoint = position;
    SetPictureOn(true);
    if (light) light->SetActive(glow);
}

void LinePoint::Hide() {
    SetPictureOn(false);
    if (light) light->SetActive(false);
}

bool LinePoint::shown() const {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->enabled();
}

void LinePoint::SetPictureOn(bool on) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(on);
}

void LinePoint::Update() {
    if (!drawLine || !drawLine->draw) return;
    if (startPoint == nextPoint) SetPictureOn(false);
    const glm::vec3 position = transform()->position();
    const glm::vec2 here(position);
    const glm::vec2 toNext = nextPoint - here;
    const float step = speed * engine::Time::deltaTime();
    // The test against the step also covers a distance of 0, which would otherwise be divided by
    // below. At speed 1.5 a frame of 0.02 s moves the dot 0.03 units.
    const float left = glm::length(toNext);
    // On reaching the next dot's place it starts over from its own.
    const glm::vec2 next = left <= step ? startPoint : here + toNext / left * step;
    transform()->SetPosition({next.x, next.y, position.z});
}
