#pragma once

#include "engine/core/Behaviour.h"

// A label with the game's version: "v" and the version text.
class Version : public engine::Behaviour {
protected:
    void Start() override;
};
