#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The boosts a player buys with gems: three chosen before a level, five used on the launcher bubble.
enum class BoostType : int32_t {
    ExtraSwitchBallsBoost = 0,
    ColorBallBoost = 1,
    AimBoost = 2,
    ExtraMoves = 3,
    Grow = 4,
    Lightning = 5,
    Magic = 6,
    Fire = 7,
};

template <>
struct EnumNames<BoostType> {
    static constexpr EnumMember members[] = {
        {0, "ExtraSwitchBallsBoost"},
        {1, "ColorBallBoost"},
        {2, "AimBoost"},
        {3, "ExtraMoves"},
        {4, "Grow"},
        {5, "Lightning"},
        {6, "Magic"},
        {7, "Fire"},
    };
};
