#pragma once

namespace engine {
class RectTransform;
}

// The counters on the play scene's top bar: the level's target with its icon, the level, the moves
// left, the score, and the score bar with its three star marks.
class GameSceneHud {
public:
    // Builds the level and the moves on `bar`, the score and its bar on `score`, the target on
    // `target` (three panels over one another), and hands the star marks to the field controller.
    static void Build(engine::RectTransform* bar, engine::RectTransform* score, engine::RectTransform* target);
};
