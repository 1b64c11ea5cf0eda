#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/autoplay/HeadlessGame.h"

// A careless player: from the first scene on, a seeded stream of taps, drags, long presses and key
// presses anywhere on the screen, half of the taps aimed at something that takes them (a button, an
// open level). It runs a number of simulated seconds across every scene it reaches and fails on an
// exception that escapes a callback, or on a screen that stays the same for 30 simulated seconds while
// it keeps tapping what is there.
class Monkey {
public:
    struct Options {
        double seconds = 60.0;
        unsigned seed = 1;
        // Where the player's data is kept; empty: a fresh folder, removed afterwards.
        std::filesystem::path dataDir;
        std::filesystem::path assets;
    };

    struct Report {
        // "clean", "failure" (an exception escaped) or "stuck".
        std::string result = "clean";
        long frames = 0;
        // The screens passed, oldest first (the last few).
        std::vector<std::string> screens;
        std::vector<std::string> failures;
        int lives = 0;
        int gems = 0;
        std::string ToJsonLine(unsigned seed) const;
    };

    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr float kStuckSeconds = 30.0f;
    static constexpr std::size_t kScreensKept = 12;

    explicit Monkey(Options options);
    Report Run();

private:
    void Boot();
    void Shutdown();
    void Step();
    void Act();
    glm::vec2 RandomPoint();
    glm::vec2 ReachablePoint();
    void Tap(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    void Hold(glm::vec2 screen, int frames);
    void PressKey();
    // What the player sees, coarsely: the scene, the status, the open windows, the score and moves.
    std::string Screen() const;
    std::string Signature() const;
    void Watch();

    Options options_;
    std::mt19937 random_;
    HeadlessSession session_;
    Report report_;
    std::string lastSignature_;
    long sameSince_ = 0;
};
