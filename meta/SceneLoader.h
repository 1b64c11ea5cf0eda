#pragma once

#include <string_view>

// The only scenes the game loads: the start-up scene, the map and the play scene. A request for any
// other name is refused with an error line, so no stored or passed-in text can pick a scene.
class SceneLoader {
public:
    static constexpr std::string_view kFirstScene = "start";
    static constexpr std::string_view kMap = "map";
    static constexpr std::string_view kGame = "game";

    static bool IsGameScene(std::string_view name);
    // Loads one of the game's scenes, in the background (the old scene runs on until it switches)
    // or at the end of this frame; false when refused.
    static bool LoadAsync(std::string_view name);
    static bool Load(std::string_view name);
};
