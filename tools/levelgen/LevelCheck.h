#pragma once

#include <string>

#include "LevelBuilder.h"

// Reads a generated level back the way the game reads it and compares the record with what the
// level was built to hold. Returns the problems found, one per line; empty when there are none.
std::string CheckBuiltLevel(const BuiltLevel& level);
