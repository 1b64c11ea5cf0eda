#pragma once

#include "play/Rotate.h"

// Spins its object about the vertical axis without end, two turns every 0.45 s whatever its speed,
// after `delay`.
class RotateY : public Rotate {
public:
    static constexpr float kSpinSeconds = 0.45f;

protected:
    glm::vec3 Turn() const override { return {0.f, kTurnDegrees, 0.f}; }
    float Seconds() const override { return kSpinSeconds; }
};
