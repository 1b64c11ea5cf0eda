#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The goal of a level as the level designers name it: rescue the pets, or clear the bubbles.
enum class LevelGoalKind : int32_t {
    拯救浣熊 = 0,
    消除泡泡 = 1,
};

template <>
struct EnumNames<LevelGoalKind> {
    static constexpr EnumMember members[] = {{0, "拯救浣熊"}, {1, "消除泡泡"}};
};
