#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Applies the frame's input events at the start of the input phase, before UI pointer events.
class InputSystem : public EngineSystem {
public:
    // Its place among the systems of the input phase: first, before the UI's pointer events.
    static constexpr int kOrder = 0;

    void OnInput() override;
};

// Adds the input system to the engine (once).
void InstallInput();

}  // namespace engine
