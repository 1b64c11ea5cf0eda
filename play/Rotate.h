#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// Turns its object clockwise without end, two whole turns every 5 ÷ `speed` seconds, after `delay`.
class Rotate : public engine::Behaviour {
public:
    static constexpr float kTurnDegrees = -720.f;
    static constexpr float kTurnSeconds = 5.f;

    float delay = 0.f;
    float speed = 1.f;
    bool revers = false;

protected:
    void Start() override;
    // The angles of one cycle's turn and how long it takes.
    virtual glm::vec3 Turn() const { return {0.f, 0.f, kTurnDegrees}; }
    virtual float Seconds() const { return kTurnSeconds / speed; }

private:
    engine::Routine TurnLater();
};
