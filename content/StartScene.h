#pragma once

// The first scene: the title with its play button, and the loader that makes the sound registry and
// the outside services' managers, which then stay for the whole run.
class StartScene {
public:
    static constexpr const char* kName = "start";

    // Registers the scene; call after the engine has booted.
    static void Register();
    static void Build();
};
