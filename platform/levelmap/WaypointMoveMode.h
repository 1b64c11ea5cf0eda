#pragma once

// How the character goes to a tapped level of the map.
enum class WaypointMoveMode { Teleportation = 0, Walk = 1 };
