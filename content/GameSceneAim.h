#pragma once

class mainscript;

// The aiming line of the play scene: its dot template, the line itself beside the launcher and the
// ghost bubble that shows where the shot would settle.
class GameSceneAim {
public:
    static constexpr const char* kDot = "Prefabs/LinePoint";

    // Registers the dot template and builds the line and the ghost, handing the ghost to the field
    // controller.
    static void Build(mainscript& controller);
};
