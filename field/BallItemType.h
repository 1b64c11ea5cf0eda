#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// What a bubble kind is: a plain bubble or one of the special bubbles.
enum class BallItemType : int32_t {
    Simple = 0,       // plain coloured bubble
    Rotation = 1,     // centre of a rotating field, tagged "centerball"
    Cub = 2,          // a pet held in a bubble
    Extra = 3,        // carries the kind's power-up
    Breakable = 4,    // broken stage by stage (ice or frog cover)
    Empty = 5,        // a placeholder that a passing shot removes
    ChangeColor = 6,  // changes colour every round; used by the magic recolour
    EffectColor = 7,  // takes the colour of a destroyed neighbour
    BlackHole = 8,    // swallows the shot
    FlyBall = 9,      // a bat that flies to a new cell instead of falling
};

template <>
struct EnumNames<BallItemType> {
    static constexpr EnumMember members[] = {
        {0, "Simple"}, {1, "Rotation"},    {2, "Cub"},         {3, "Extra"},     {4, "Breakable"},
        {5, "Empty"},  {6, "ChangeColor"}, {7, "EffectColor"}, {8, "BlackHole"}, {9, "FlyBall"},
    };
};
