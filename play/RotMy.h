#pragma once

#include "engine/core/Behaviour.h"

// Turns its object about z by `speed` degrees a second, every frame.
class RotMy : public engine::Behaviour {
public:
    float speed = 500.f;

protected:
    void Update() override;
};
