#pragma once

#include "engine/core/Behaviour.h"

// Removes its object a set time after it is enabled (effects, popups).
class AutoDestroy : public engine::Behaviour {
public:
    // Seconds of game time from being enabled to being destroyed.
    float sec = 1.0f;

    // Hides the object (the destroy still comes).
    void Hide();

protected:
    void OnEnable() override;
};
