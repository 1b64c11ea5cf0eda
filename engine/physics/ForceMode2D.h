#pragma once

namespace engine {

// How Rigidbody2D::AddForce acts: Force spreads over the next physics step (the velocity changes by
// force / mass × step), Impulse changes the velocity at once by impulse / mass.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
