#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

// Draws its particles on the particles' sorting layer "New Layer 1" at `sortingOrder`.
class ParticleSorting : public engine::Behaviour {
public:
    static constexpr const char* kLayer = "New Layer 1";

    int32_t sortingOrder = 1;

protected:
    void Start() override;
};
