#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class mainscript;

// The play scene "game": the camera, the field with its parents, borders and launcher cells, the
// status holder, the interface canvases. Objects that game code finds by name are named here exactly.
// Positions are world units on a camera 6.75 units high above and below its centre.
class GameScene {
public:
    static constexpr const char* kName = "game";

    // Field layout: the first cell's position (the builder's own), the field's top border and walls,
    // and the limits the shot reads.
    static constexpr float kFieldLeft = -3.35f;
    static constexpr float kFieldTop = 5.0f;
    // The top border marks the field's top line just above row 0: a bubble hangs when it is at most 0.5
    // below it, which holds for row 0 of a Top level and, six rows lower on a field lifted by 3, for row 0
    // of a Round level. Its collider, where a shot stops, sits higher, at kTopStopY.
    static constexpr float kTopBorderY = 5.01f;
    static constexpr float kTopStopY = 5.45f;
    static constexpr float kWallX = 3.5f;
    static constexpr float kLeftBorder = -3.4f;
    static constexpr float kRightBorder = 3.4f;
    static constexpr float kTopLimit = 6.8f;
    static constexpr float kBottomBorder = -4.5f;
    static constexpr float kGameOverBorder = -2.5f;
    static constexpr float kRemoveLineY = -3.0f;
    // The launcher: the shot bubble's cell and the two waiting cells beside it.
    static constexpr float kCatapultX = 0.0f;
    static constexpr float kCatapultY = -3.6f;
    static constexpr float kSecondX = -1.05f;
    static constexpr float kSecondY = -4.2f;
    static constexpr float kFirstX = -1.85f;
    static constexpr float kFirstY = -4.6f;
    // The basket the falling bubbles drop into.
    static constexpr float kPotY = -5.55f;
    static constexpr float kCameraSize = 6.75f;

    // Registers the scene's builder under its name; call after the engine has booted.
    static void Register();
    // Builds the scene's objects (the scene manager calls it on load).
    static void Build();

private:
    static engine::GameObject* BuildCamera();
    static void BuildBackground();
    static engine::GameObject* BuildField();
    static void BuildBorders(engine::Transform* field);
    static void BuildLauncher();
    static void BuildParents();
    static void BuildCanvas();
    static void BuildScoreCanvas();
    // The score popup template and the controller's effect templates for popups and bomb flashes.
    static void BuildScorePopups(mainscript& controller);
    // --- windows ---
    // The pause button, the in-play boosts and the lamp on "Canvas".
    static void BuildPlayControls();
    // The scene's windows and their manager, over everything else on "Canvas".
    static void BuildWindows();
    // --- in-play presentation ---
    // The launcher character "Character" with its six animations.
    static void BuildCharacter();
    // The aiming aids: the destroy-area markers and the idle hint's finger.
    static void BuildAimAids();
    // The notices and buttons over the field: the swap button, the target icon, the praise notice, the
    // first-play notice and the chosen boosts' icons.
    static void BuildNotices(mainscript& controller);
    // The field controller on the camera: the scene objects and limits it is given in the scene.
    static void WireController(mainscript& controller, engine::GameObject& field);
};
