#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// The level record as one JSON object, for looking at what a level file puts into the game.
class LevelRecordJson {
public:
    // The record's fields, the map as `maxRows` rows of 11 codes, and `log`: the lines written while
    // the level was read.
    static std::string Describe(const std::vector<engine::LogEntry>& log);
};
