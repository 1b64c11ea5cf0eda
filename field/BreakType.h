#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// What covers a multi-stage bubble. 0 (no member) means no cover.
enum class BreakType : int32_t {
    Ice = 1,
    Frog = 2,
};

template <>
struct EnumNames<BreakType> {
    static constexpr EnumMember members[] = {{1, "Ice"}, {2, "Frog"}};
};
