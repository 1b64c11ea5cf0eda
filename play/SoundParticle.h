#pragma once

#include "engine/core/Behaviour.h"

// Sits on effect objects whose animations make a sound: their events call Stop or Hit by name, and the
// sound registry plays the clip on its own source.
class SoundParticle : public engine::Behaviour {
public:
    // The registry's first swish.
    void Stop();
    // The registry's `hit0`.
    void Hit();
};
