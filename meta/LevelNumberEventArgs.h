#pragma once

#include <cstdint>

// What a click on a level of the map carries: the level's number, counted from 1.
struct LevelNumberEventArgs {
    int32_t Number = 0;
};
