#pragma once

namespace engine {
class GameObject;
}

// The guidance's side of the scenes: the mask template "CircleGuidance_Panel", the menu canvas that
// holds it, the launcher marker, the tutorial window's pictures, and the persistent guidance
// manager.
class GuidanceTemplates {
public:
    static void Register();
    // The scene's "CanvasMenu" over the windows, which holds the mask.
    static void BuildMenuCanvas();
    // The play scene's menu canvas, and the launcher marker "BallPosition" on "Canvas".
    static void BuildSceneParts();
    // Gives the tutorial window its pictures and captions.
    static void FillTutorial(engine::GameObject& window);
    // The guidance manager's own object, kept across scenes; made once per run.
    static void EnsureManager();
};
