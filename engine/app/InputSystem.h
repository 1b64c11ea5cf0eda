#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Applies the frame's input events at the start of the input phase, before UI pointer events.
class InputSystem : public EngineSystem {
public:
    void OnInput() override;
};

}  // namespace engine
