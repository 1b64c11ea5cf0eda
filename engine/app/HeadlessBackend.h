#pragma once

namespace engine {

// Runs the frame loop without a window: every frame lasts the same time, so a run is repeatable.
class HeadlessBackend {
public:
    struct Options {
        int frames = -1;  // -1: until the game quits
        float frameTime = 1.f / 60.f;
    };

    // Runs frames until the count is reached or the game quits; returns the frames run.
    static int Run(const Options& options);
};

}  // namespace engine
