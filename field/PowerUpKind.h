/*
 * Numbers the power-ups from 0 to 7 and pairs each number with its text; a new enumerator needs
 * its own entry in the table.
 */
#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The power-up a bubble runs when it is destroyed.
enum class PowerUpKind : int32_t {
    NONE = 0,
    FIRE = 1,
    GROW = 2,
    WATER = 3,
    TRIPLE = 4,
    MOVES = 5,
    SPIRITE = 6,
    EnegyBomb = 7,
};

template <>
struct EnumNames<PowerUpKind> {
    static constexpr EnumMember members[] = {
        {0, "NONE"},   {1, "FIRE"},  {2, "GROW"},    {3, "WATER"},
        {4, "TRIPLE"}, {5, "MOVES"}, {6, "SPIRITE"}, {7, "EnegyBomb"},
    };
};
