/*
 * Turns a round field in two stages: Rotate works out a goal rotation when a bubble settles, and
 * Update moves the shown rotation towards it each frame. The two meet only in newRot, which Start
 * sets to no turn.
 */
#include "field/LockLevelRounded.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"

namespace {

// The unsigned angle between two vectors of the plane, in degrees; zero when either has no length.
float AngleBetween(const glm::vec2& a, const glm::vec2& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void LockLevelRounded::Start() {
    instance_ = this;
    staticPos = transform()->position();
    newRot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void LockLevelRounded::Update() {
    const glm::quat current = transform()->rotation();
    if (current == newRot) return;
    // The step is a share of what remains, so the turn slows as it nears its goal.
    transform()->SetRotation(glm::slerp(current, newRot, engine::Time::deltaTime()));
}

void LockLevelRounded::Rotate(const glm::vec3& /*dir*/, const glm::vec3& ballPos) {
    const glm::vec3 centre = transform()->position();
    glm::vec3 launcher = centre;
    if (mainscript* field = mainscript::Instance(); field && field->boxCatapult)
        launcher = field->boxCatapult->transform()->position();
    const glm::vec2 toLauncher = glm::vec2(launcher) - glm::vec2(ballPos);
    const glm::vec2 fromCentre = glm::vec2(ballPos) - glm::vec2(centre);
    // With no launcher the centre stands in, the vectors oppose, and 180 degrees gives a turn of
    // 45.
    angle = AngleBetween(toLauncher, fromCentre) * kTurnShare;
    if (centre.x < ballPos.x) angle = -angle;
    // Builds on the rotation shown now, so the rest of an unfinished turn is dropped.
    newRot = transform()->rotation() * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, -1.0f));
    addForce = true;
    SoundBase::Play(&SoundBase::kreakWheel);
}
