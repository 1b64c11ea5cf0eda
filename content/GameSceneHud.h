#pragma once

namespace engine {
class RectTransform;
}

// The counters on the play scene's top bar: the level's target with its icon, the level, the moves
// left, the score, and the score bar with its three star marks.
class GameSceneHud {
public:
    // Builds the counters on `bar` and hands the star marks to the field controller.
    static void Build(engine::RectTransform* bar);
};
