#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

// The wheel of a Round level: the whole field turns around its centre a little each time a shot
// bubble settles in it, and eases toward that turn frame by frame.
class LockLevelRounded : public engine::Behaviour {
public:
    // The share of the angle between the launcher and the settled bubble, seen from the centre, that the
    // field turns.
    static constexpr float kTurnShare = 0.25f;

    static LockLevelRounded* Instance() { return instance_.Get(); }

    glm::vec3 staticPos{0.0f};
    // The last turn in degrees; positive turns the field clockwise.
    float angle = 0.0f;
    glm::quat newRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool addForce = false;

    // Turns the target rotation for a bubble that settled at `ballPos`; `dir` is not used.
    void Rotate(const glm::vec3& dir, const glm::vec3& ballPos);

protected:
    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<LockLevelRounded> instance_;
    static inline engine::StaticReset reset_{[] { instance_ = nullptr; }};
};
