#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// A target item that flies off to `targetPos` along a curve (a dip of 4 units first) and is counted
// as a target on the way; it goes when it arrives.
class SmoothMove : public engine::Behaviour {
public:
    // Where the flying target items gather while they fly.
    static constexpr const char* kContainer = "-Destroy";
    static constexpr float kDipTime = 0.2f;
    static constexpr float kDip = 4.f;
    static constexpr float kSlowest = 0.4f;
    static constexpr float kFastest = 0.6f;

    glm::vec3 targetPos{0.f};

protected:
    void Start() override;

private:
    engine::Routine Fly();
};
