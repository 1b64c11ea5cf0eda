#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/autoplay/AimError.h"
#include "tools/autoplay/HeadlessGame.h"
#include "tools/autoplay/PlayReport.h"

class AimPolicy;

// Plays one level headless the way a player does: a fresh engine boots like the game with the level
// to open and the seed, frames are stepped at 1/60 s, and every shot is aimed and fired through
// injected pointer input only (press, drag over the aims worth trying while the aiming line shows
// where each one settles, release on the best). The level ends when the status holder reports a win
// or a loss, or as "stuck" when nothing happens for a long while.
class AutoPlayer {
public:
    struct Options {
        int level = 1;
        unsigned seed = 1;
        // At most this many shots; negative: no limit. Once they are spent the play ends when their
        // last round has ended, "stuck" unless it brought a result.
        int maxShots = -1;
        // The asset folder; empty: the engine's own.
        std::filesystem::path assets;
        // The player's data folder (the store, the analytics reports), kept after the play; empty: a
        // folder of the play's own, removed after it.
        std::filesystem::path dataDir;
        // Standard deviation, in degrees, of the angle by which each release misses the chosen aim;
        // 0: an exact hand.
        float aimErrorDegrees = 0.0f;
    };

    // Seconds of play without a shot fired, or of a win sequence, after which the level counts as
    // stuck.
    static constexpr float kStallSeconds = 120.0f;
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit AutoPlayer(Options options);
    PlayReport Play();
    // Plays the level the running game shows now (its play scene loaded, the engine already booted by the
    // caller) up to its result; the engine is left running.
    PlayReport PlayShownLevel();

private:
    void Boot();
    void Shutdown();
    void Step();
    bool Stalled() const;

    std::optional<std::string> Result() const;
    bool ReadyToShoot() const;
    bool WaitUntilReady();
    bool Shoot();
    bool WaitForShot();
    glm::vec2 ChooseAim(const AimPolicy& policy, const std::vector<glm::vec2>& aims);
    void FinishWin();
    void Fill(PlayReport& report) const;

    Options options_;
    AimError aimError_;
    HeadlessSession session_;
    long frames_ = 0;
    int shots_ = 0;
    long lastShotFrame_ = 0;
    // Aims whose release fired nothing since the last shot: a pointer over a button, say.
    std::vector<glm::vec2> refused_;
};
