#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The kind of a level's limit, named by the LIMIT line of a level file; moves are the only kind.
enum class LimitType : int32_t {
    MOVES = 0,
};

template <>
struct EnumNames<LimitType> {
    static constexpr EnumMember members[] = {{0, "MOVES"}};
};
