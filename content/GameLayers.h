#pragma once

// The object layers of the play scene and which of them make contacts. Bubbles, cells and the shot
// test the layers by number and by name, so both are fixed here.
class GameLayers {
public:
    static constexpr int kDestroyedBall = 0;  // a destroyed bubble whose name begins with "ball"
    static constexpr int kBall = 9;           // bubbles placed on the field
    static constexpr int kMesh = 10;          // the grid cells
    static constexpr int kBorder = 11;      // walls and the top border the aim line reflects off or stops at
    static constexpr int kLineBorder = 12;  // borders the aim line passes
    static constexpr int kFalling = 13;     // bubbles falling to the pot
    static constexpr int kRemoving = 14;    // lines that destroy a bubble crossing them
    static constexpr int kNewBall = 17;     // the launcher bubbles and the bubble in flight

    // Names the layers and sets the collision matrix; call after the engine has booted.
    static void Register();
};
