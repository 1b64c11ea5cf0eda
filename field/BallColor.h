#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// Colour of a bubble kind. 1 to 5 are the playable colours; 9 to 18 are two-colour bubbles that match
// either of the colours their names spell out (the names are read as text, `BlueeRed` included);
// `random` and `RandomTwo` are drawn when a bubble is created; `Unbreakable` bubbles survive matches.
// There is no value 0.
enum class BallColor : int32_t {
    BLUE = 1,
    GREEN = 2,
    RED = 3,
    VIOLET = 4,
    YELLOW = 5,
    ORANGE = 6,
    random = 7,
    Unbreakable = 8,
    BlueGreen = 9,
    BlueeRed = 10,
    BlueYellow = 11,
    BlueViolet = 12,
    GreenRed = 13,
    GreenYellow = 14,
    GreenViolet = 15,
    RedYellow = 16,
    RedViolet = 17,
    YellowViolet = 18,
    RandomTwo = 19,
};

template <>
struct EnumNames<BallColor> {
    static constexpr EnumMember members[] = {
        {1, "BLUE"},       {2, "GREEN"},         {3, "RED"},          {4, "VIOLET"},
        {5, "YELLOW"},     {6, "ORANGE"},        {7, "random"},       {8, "Unbreakable"},
        {9, "BlueGreen"},  {10, "BlueeRed"},     {11, "BlueYellow"},  {12, "BlueViolet"},
        {13, "GreenRed"},  {14, "GreenYellow"},  {15, "GreenViolet"}, {16, "RedYellow"},
        {17, "RedViolet"}, {18, "YellowViolet"}, {19, "RandomTwo"},
    };
};
