#pragma once

#include "engine/core/Behaviour.h"

// A button that clicks: its click listener plays the sound registry's click.
class ButtonSound : public engine::Behaviour {
public:
    static void PlaySoundButton();
};
