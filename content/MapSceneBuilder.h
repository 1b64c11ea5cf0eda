#pragma once

// The map scene "map": the header with lives and gems, the column of levels, the arrival steps and the
// progress store.
class MapSceneBuilder {
public:
    static constexpr const char* kName = "map";
    static constexpr int kColumns = 5;

    // Registers the scene's builder under its name; call after the engine has booted.
    static void Register();
    static void Build();
};
