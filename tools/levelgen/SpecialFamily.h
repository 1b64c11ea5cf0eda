#pragma once

#include <vector>

#include "field/BallColor.h"
#include "field/BallItemType.h"
#include "field/BreakType.h"
#include "field/PowerUpKind.h"

// How a special bubble takes its colour.
enum class ColourUse {
    Own,   // the kind's own colour (random, unbreakable)
    Cell,  // the colour of the cell it replaces
    Pair,  // a two-colour kind made of the cell's colour and another colour of the level
};

// A family of special bubbles as the levels introduce it: the first level that shows it, how many a
// level holds, from which row on, and which kinds of the table it stands for.
struct SpecialFamily {
    const char* name;
    int firstLevel;
    int minCount;
    int maxCount;
    int minRow;
    ColourUse colourUse;
    int minColours;
    BallItemType type;
    BallColor colour;
    BreakType cover;
    PowerUpKind power;

    // Every family, in the order the levels introduce them. Pets and the rotation centre come with
    // their targets and are not in this list.
    static const std::vector<SpecialFamily>& All();
};
