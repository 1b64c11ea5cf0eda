#pragma once

namespace engine {

// Dynamic bodies move under gravity, forces and contacts; kinematic ones only by their velocity;
// static ones stay where their transform puts them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
