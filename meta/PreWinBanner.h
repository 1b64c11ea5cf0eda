#pragma once

#include "engine/core/Behaviour.h"

// The level-cleared banner before the win window; its end opens the win window.
class PreWinBanner : public engine::Behaviour {
public:
    void Stop();
};
