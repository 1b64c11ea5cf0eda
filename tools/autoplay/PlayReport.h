#pragma once

#include <string>

// The outcome of one level played by the autoplayer, printed as one JSON line.
struct PlayReport {
    int level = 0;
    unsigned seed = 0;
    // "win", "lose", or "stuck" when no result came within the frame budget.
    std::string result = "stuck";
    int shots = 0;
    int score = 0;
    int stars = 0;
    float movesLeft = 0.0f;
    long frames = 0;
    double simSeconds = 0.0;
    double wallMs = 0.0;

    // {"level", "seed", "result", "shots", "score", "stars", "movesLeft", "frames", "simSeconds",
    // "wallMs"} in that order, without a line break.
    std::string ToJsonLine() const;
    // The same line without "wallMs": equal for two plays of the same level and seed.
    std::string ToRepeatableJsonLine() const;
};
