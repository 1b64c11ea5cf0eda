#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/b2_body.h>
#include <glm/vec2.hpp>

#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeHit.h"

class b2World;

namespace engine {

class LayerCollisionMatrix;

// The Box2D world of one engine instance with the game's rules on top: a 32-layer collision matrix
// in place of Box2D's 16-bit filter, contacts turned into enter/stay/exit events after each step,
// and queries that hit triggers, report a cast that starts inside a collider at its start, and
// answer in a fixed order (overlaps by collider creation, casts by distance, then creation).
class PhysicsWorld {
public:
    // Casts with no end go this far.
    static constexpr float kLongestCast = 100000.0f;

    // `matrix` must outlive the world; changes to it reach existing contacts at the next step.
    // Shapes still in the world when it goes keep stale fixture pointers and must not come back.
    explicit PhysicsWorld(const LayerCollisionMatrix& matrix);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bodies. Destroying one takes the fixtures of the shapes it carried; those shapes stay in the
    // world without a body until they are given another.
    b2Body* CreateBody(b2BodyType type, glm::vec2 position, float angle);
    void DestroyBody(b2Body* body);

    // Shapes. AddShape gives `shape` its serial number; Apply makes its fixture match `wanted`
    // with as little change as it can (a new outline is written in place, so touches go on).
    void AddShape(PhysicsShape& shape);
    void RemoveShape(PhysicsShape& shape);
    void Apply(PhysicsShape& shape, const ShapeSettings& wanted);
    PhysicsShape* FindShape(std::uint64_t serial) const;

    // Advances the world by `dt` and collects the step's contact events.
    void Step(float dt, glm::vec2 gravity);
    const std::vector<ContactEvent>& events() const { return tracker_.events(); }

    // Queries: only live shapes whose layer bit is in `layerMask`.
    std::vector<PhysicsShape*> OverlapCircle(glm::vec2 center, float radius, std::uint32_t layerMask) const;
    std::vector<ShapeHit> Raycast(glm::vec2 origin, glm::vec2 direction,
                                  float distance = std::numeric_limits<float>::infinity(),
                                  std::uint32_t layerMask = ~std::uint32_t{0}) const;
    std::vector<ShapeHit> Linecast(glm::vec2 start, glm::vec2 end,
                                   std::uint32_t layerMask = ~std::uint32_t{0}) const;

    b2World& box2d() { return *world_; }

private:
    class Filter;
    class Listener;

    void CreateFixture(PhysicsShape& shape, const ShapeSettings& wanted);
    void DestroyFixture(PhysicsShape& shape);
    void Reshape(PhysicsShape& shape, const ShapeGeometry& geometry);
    void RefilterAll();
    void Refilter(b2Fixture* fixture);
    // Every touch after a step into `touching_`.
    void CollectTouching();
    // Every hit of the segment start + unit direction × length, `length` >= 0.
    std::vector<ShapeHit> Cast(glm::vec2 start, glm::vec2 direction, float length,
                               std::uint32_t layerMask) const;
    std::vector<ShapeHit> ShapesAt(glm::vec2 point, glm::vec2 direction, std::uint32_t layerMask) const;

    const LayerCollisionMatrix& matrix_;
    std::uint64_t matrixVersion_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    bool pairsToFind_ = false;
    std::uint64_t nextSerial_ = 1;
    std::unordered_map<std::uint64_t, PhysicsShape*> shapes_;
    // The touches of the step being taken (kept to reuse their memory).
    std::vector<ContactEvent> touching_;
    ContactTracker tracker_;
};

}  // namespace engine
