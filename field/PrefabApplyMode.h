#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// How a kind's decoration is shown with the bubble's own picture.
enum class PrefabApplyMode : int32_t {
    Replace = 0,  // only the decoration shows
    Apply = 1,    // drawn 20 sorting steps above the bubble
    Behind = 2,   // drawn 20 sorting steps below the bubble
};

template <>
struct EnumNames<PrefabApplyMode> {
    static constexpr EnumMember members[] = {{0, "Replace"}, {1, "Apply"}, {2, "Behind"}};
};
