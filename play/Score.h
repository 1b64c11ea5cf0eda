#pragma once

#include "engine/core/Behaviour.h"

// Hides the score counter's object on a level whose target is rescuing pets; it acts only when its
// routine is started.
class Score : public engine::Behaviour {
public:
    engine::Routine GetTarget();
};
