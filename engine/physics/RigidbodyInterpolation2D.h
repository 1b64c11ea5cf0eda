#pragma once

namespace engine {

// Whether drawing smooths a body's movement between physics steps. The simulation ignores it.
enum class RigidbodyInterpolation2D { None, Interpolate };

}  // namespace engine
