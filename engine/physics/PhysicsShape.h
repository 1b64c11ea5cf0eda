#pragma once

#include <cstdint>

#include "engine/physics/ShapeGeometry.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;

// What a collider asks of the physics world: the body that carries it, its outline, its layer,
// whether it is a trigger and whether it takes part at all (enabled, on an active object).
struct ShapeSettings {
    b2Body* body = nullptr;
    ShapeGeometry geometry;
    int layer = 0;
    bool isTrigger = false;
    bool live = true;

    bool operator==(const ShapeSettings&) const = default;
};

// A collider's entry in the physics world. The world gives it a serial number in creation order
// (the tie-break of every query) and keeps a Box2D fixture for it exactly while it is live, has a
// body and a real outline. The entry must stay at one address while it is in the world.
struct PhysicsShape {
    Collider2D* owner = nullptr;
    std::uint64_t serial = 0;  // 0 until the world takes it; then 1, 2, ... per world
    ShapeSettings settings;    // as last applied by the world
    b2Fixture* fixture = nullptr;

    // The entry a fixture of the physics world was made for.
    static PhysicsShape* Of(const b2Fixture* fixture);
};

}  // namespace engine
