#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The kind of a level's target.
enum class LevelTargetType : int32_t {
    Top = 0,
    Round = 1,
    RescuePets = 2,
};

template <>
struct EnumNames<LevelTargetType> {
    static constexpr EnumMember members[] = {{0, "Top"}, {1, "Round"}, {2, "RescuePets"}};
};
