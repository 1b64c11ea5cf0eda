#pragma once

// The sorting layers of the game's pictures, back to front: the background on "Default", then the
// field's furniture, the bubbles (decorations draw 20 steps above or below their bubble, the centre
// of a turning field at order 100), the particles and the interface.
class GameSortingLayers {
public:
    static constexpr const char* kBackground = "Default";
    static constexpr const char* kField = "Field";
    static constexpr const char* kBalls = "Balls";
    static constexpr const char* kParticles = "New Layer 1";
    static constexpr const char* kUi = "UI";

    // Adds the layers in drawing order; call after the engine has booted.
    static void Register();
};
