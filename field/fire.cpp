/*
 * Keeps the flame on a circle around the bubble, on the side facing away from `motion`. Start
 * caches the rigid body, while Update finds the bubble afresh and does nothing unless it has both.
 * The radius is read back from the flame's present distance, so whatever gap it had is kept.
 */
#include "field/fire.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/Ball.h"

namespace {

// Turning by `degrees` about the axis (0, 0, -1): clockwise seen from the camera.
glm::quat Clockwise(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, -1.f));
}

// The angle from `from` to `to` in degrees, 0 to 180, or 0 when either is of no length.
float UnsignedAngle(const glm::vec3& from, const glm::vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 0.f) return 0.f;
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

}  // namespace

engine::Transform* fire::Bubble() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->parent() : nullptr;
}

void fire::Start() {
    engine::Transform* bubble = Bubble();
    if (!bubble) return;
    ball = bubble->gameObject()->GetComponent<Ball>();
    rb = bubble->gameObject()->GetComponent<engine::Rigidbody2D>();
}

void fire::Update() {
    engine::Rigidbody2D* body = rb.Get();
    engine::Transform* bubble = Bubble();
    if (!body || !bubble) return;
    const glm::vec3 here = transform()->position();
    const glm::vec3 centre = bubble->position();
    const glm::vec3 motion = glm::vec3(body->velocity(), 0.f) - here;
    const glm::vec3 up(0.f, 2.f, 0.f);
    const float angle = UnsignedAngle(motion, up);
    // The sign of z tells left from right. For `motion` (1, 0, 0) the angle is 90 and z is 2, so a
    // is -90.
    const float a = glm::cross(motion, up).z < 0.f ? 180.f - angle : angle - 180.f;
    const float distance = glm::distance(centre, here);
    transform()->SetRotation(Clockwise(a));
    // The offset starts on the x axis, hence the extra quarter turn: a = -90 gives a half turn and
    // puts the flame left of the centre.
    transform()->SetPosition(centre + Clockwise(a - 90.f) * glm::vec3(distance, 0.f, 0.f));
}
