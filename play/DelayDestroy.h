#pragma once

#include "engine/core/Behaviour.h"

// Removes its object `delay` seconds after it starts; the field controller also reads the delay to
// time what follows the effect.
class DelayDestroy : public engine::Behaviour {
public:
    float delay = 0.0f;

protected:
    void Start() override;
};
