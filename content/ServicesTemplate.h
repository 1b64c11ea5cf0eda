#pragma once

// The object template "Init": the persistent object that carries the outside services' managers
// (advertising and analytics). The first scene's loader makes it; a scene started without it (a level
// opened from the command line) makes it itself.
class ServicesTemplate {
public:
    static constexpr const char* kPath = "Init";

    // Registers the template at its resource path; call after the engine has booted.
    static void Register();
    // Makes the object when no earlier scene has.
    static void Ensure();
};
