#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/autoplay/HeadlessGame.h"

namespace engine {
class GameObject;
}

// The whole game played as a player plays it, by pointer only: Play on the title, the next open level
// on the map, Play on its pre-play window, the level itself (the autoplayer's aim), then the win
// window's Next, or the out-of-moves offer declined and the retry window closed, back to the map and
// on to the next open level. One JSON line per level: the autoplayer's, with the windows passed and the
// lives and gems after it.
class Journey {
public:
    struct Options {
        int levels = 1;
        unsigned seed = 1;
        // Where the player's data is kept; empty: a fresh folder, removed afterwards.
        std::filesystem::path dataDir;
        std::filesystem::path assets;
        // The hand's unsteadiness while aiming, as the autoplayer's.
        float aimErrorDegrees = 0.0f;
    };

    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Simulated seconds a screen may take before the journey counts as stuck.
    static constexpr float kScreenSeconds = 90.0f;

    explicit Journey(Options options);
    // Plays the levels, writing a line for each; false when a screen stopped answering (the last line
    // then says where).
    bool Run(std::ostream& out);

private:
    void Boot();
    void Shutdown();
    void Step();
    // Runs until a level's play scene shows play; false when stuck on the way or out of lives.
    bool ReachPlay();
    // From the level's result back to the map.
    bool ReturnToMap();
    // One step on the screen now shown: a tap where the player would tap; false when nothing is to do.
    bool ActOnScreen();
    bool TapButton(engine::GameObject* under, const std::string& name);
    bool TapNextLevel();
    static bool OutOfLives();
    void Tap(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to);
    void NoteScreen(const std::string& screen);
    // The window the player deals with first, of those open now; none when none is.
    engine::GameObject* OpenWindow() const;
    std::string OpenWindowName() const;

    Options options_;
    HeadlessSession session_;
    std::vector<std::string> screens_;
    std::string stuckAt_;
    // Where the next level's marker stood before the last drag, to see whether the map still scrolls.
    std::optional<float> lastMarkerY_;
};
