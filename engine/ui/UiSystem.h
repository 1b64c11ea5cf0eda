#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class DrawList;
class OrthographicView;

// The UI's turn in the frame. In the input phase, after input has been applied, it places the root
// canvases over the camera's view and runs the pointer events of the current event system.
class UiSystem : public EngineSystem {
public:
    // Its place among the systems of the input phase: after input (order 0).
    static constexpr int kOrder = 100;

    void OnInput() override;

    // Places every active root canvas over what `view` shows.
    static void FitCanvases(const OrthographicView& view);
    // Adds every active canvas's widgets to a frame.
    static void DrawCanvases(DrawList& list);
};

// Adds the UI system to the engine.
void InstallUi();

}  // namespace engine
