#pragma once

// The energy meter of the play scene: its button with the fill bar on the interface canvas, and the
// templates of the effects that fly to and from it.
class GameSceneEnergy {
public:
    static constexpr const char* kBombEffect = "Prefabs/EnegyEffect";
    static constexpr const char* kRecycleEffect = "Prefabs/RecycleEffect";

    // Registers the effect templates and builds the meter on "Canvas"; call after the canvas and the
    // launcher cells exist.
    static void Build();
};
