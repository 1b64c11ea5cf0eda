#pragma once

namespace engine {

// The transform actions that a parameter table can ask for (see TweenActions), numbered 0 … 14 in
// this order. Move works on the world position, Rotate on the world Euler angles in degrees, Scale on
// the local scale.
enum class TweenAction {
    MoveAdd,       // by (x, y, z), added to the position
    MoveBy,        // the same
    MoveFrom,      // jumps to (x, y, z), then back to where it was
    MoveTo,        // to (x, y, z)
    MoveUpdate,    // the same as MoveTo
    RotateAdd,     // by (x, y, z) degrees
    RotateBy,      // by (x, y, z) whole turns
    RotateFrom,    // jumps to (x, y, z), then back
    RotateTo,      // to (x, y, z)
    RotateUpdate,  // the same as RotateTo
    ScaleAdd,      // by (x, y, z), added to the scale
    ScaleBy,       // by (x, y, z) as factors
    ScaleFrom,     // jumps to (x, y, z), then back
    ScaleTo,       // to (x, y, z)
    ScaleUpdate,   // the same as ScaleTo
};

}  // namespace engine
