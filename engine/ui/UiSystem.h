#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Canvas;

// The UI's turn in the frame. In the input phase, after input has been applied, it places the root
// canvases over the main camera's view and runs the pointer events of the current event system.
// (Canvases draw as renderers of the render system.)
class UiSystem : public EngineSystem {
public:
    // Its place among the systems of the input phase: after input (order 0).
    static constexpr int kOrder = 100;

    void OnInput() override;

private:
    // The active canvases of the frame (kept to reuse its memory).
    std::vector<Canvas*> canvases_;
};

// Adds the UI system to the engine (once).
void InstallUi();

}  // namespace engine
