#pragma once

// The way the map last moved under the finger.
enum class MapDirection { Up = 0, Down = 1 };
