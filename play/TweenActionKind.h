#pragma once

#include <cstdint>

// The moves a GlidexAnimation step can make: add to, move by, come from, go to or follow each frame,
// for the position, the rotation and the scale.
enum class TweenActionKind : int32_t {
    MoveAdd = 0,
    MoveBy = 1,
    MoveFrom = 2,
    MoveTo = 3,
    MoveUpdate = 4,
    RotateAdd = 5,
    RorateBy = 6,
    RoatateFrom = 7,
    RotateTo = 8,
    RotateUpdate = 9,
    ScaleAdd = 10,
    ScaleBy = 11,
    ScaleFrom = 12,
    ScaleTo = 13,
    ScaleUpdate = 14,
};
