#pragma once

#include "engine/core/Behaviour.h"

// The developer's panel of the map (debug builds only): gems, every level open, a clean slate.
class GUIAdmin : public engine::Behaviour {
public:
    static constexpr int kCoins = 100;
    static constexpr int kAllLevelsStars = 3;
    // The scene object whose children are the map's levels.
    static constexpr const char* kLevelsObject = "Levels";

    void AddCoins();
    // Three stars on every level of the map.
    void AllLevels();
    // Empties the key-value store.
    void ClearAll();
};
