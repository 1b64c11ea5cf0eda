#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// The physics of the running engine: the world, the layer matrix and every collider and rigid body.
// It brings the world up to date with the scene (transforms, layers, enables, which body carries
// which collider) before each step and each query, when the scene epoch says something changed since
// the last time: every collider when the scene's layout changed, else only the colliders at and
// below the transforms listed as moved, those whose settings changed or that are new, those below a
// new rigid body and those that rigid bodies carry. The static bodies of moved
// colliders are put in place only for the layers that the query or the step can see (the rest wait
// until one can); it writes moving bodies back to their transforms after a step and then delivers
// the step's contacts. Made on first use; a fresh engine gets a new one.
class PhysicsSpace {
public:
    static PhysicsSpace& Get();
    // The current space if it is the one with this id (components ask for the space they joined).
    static PhysicsSpace* Find(std::uint64_t id);
    std::uint64_t id() const { return id_; }

    LayerCollisionMatrix& matrix() { return matrix_; }
    const PhysicsWorld& world() const { return world_; }

    // Components join as they are made (before they know their object) and leave as they go.
    void Join(Collider2D& collider);
    void Leave(Collider2D& collider);
    void Join(Rigidbody2D& rigidbody);
    void Leave(Rigidbody2D& rigidbody);
    // The collider's settings changed: it is read again at the next sync.
    void Touch(Collider2D& collider);

    void SyncTransforms();
    // SyncTransforms for a query of the layers in `layerMask`.
    void SyncForQuery(std::uint32_t layerMask);
    // One fixed step of `dt` seconds: sync, step, write back, contact callbacks.
    void Simulate(float dt);

    // The nearest live rigid body on the transform's object or its parents.
    Rigidbody2D* BodyOwnerOf(const Transform& transform);
    // The same for the collider's object, kept while the scene's hierarchy and the rigid bodies stand
    // (every other change leaves it its owner). The collider must have its object.
    Rigidbody2D* OwnerOf(const Collider2D& collider);
    // The collider of a shape in the world, while it is not destroyed.
    Collider2D* LiveCollider(std::uint64_t serial) const;

private:
    PhysicsSpace();

    template <class T>
    static void Unlist(std::vector<T*>& list, T& entry);

    void DropDestroyedBodies();
    bool NestsBodies();
    void IndexBodyOwners();
    void SyncAllColliders();
    void SyncMovedColliders();
    // The colliders at and below the transform (kept until the layout changes).
    std::span<Collider2D* const> CollidersBelow(const Transform& transform);
    void CollectCollidersBelow(const Transform& transform);
    void Pick(Collider2D& collider, bool full = true);
    // Whether a collider picked for a move alone can wait to be read until its layer is looked at.
    bool CanPostpone(const Collider2D& collider);
    void Postpone(Collider2D& collider);
    // Puts a lagging collider's own body where it belongs, reading the collider first if it waited.
    void PlaceLagging(Collider2D& collider);
    // The same for the lagging colliders on the layers in `layerMask` for which `due` says so.
    template <class Due>
    void PlaceLaggingWhere(std::uint32_t layerMask, Due due);
    void Carry(Collider2D& collider, bool carried);
    void SyncBody(Rigidbody2D& rigidbody);
    // Whether a rigid body carries the collider.
    bool SyncCollider(Collider2D& collider);
    ShapeGeometry OutlineOn(const Collider2D& collider, const Rigidbody2D& owner) const;
    b2Body* OwnBody(Collider2D& collider, const Placement2D& at);
    // Whether the collider's own body stands where it belongs (or it has none).
    static bool AtPose(const Collider2D& collider);
    static void PlaceOwnBody(Collider2D& collider);
    // Lists the collider as lagging under its layer (or moves it there from another list).
    void Lag(Collider2D& collider);
    void Unlag(Collider2D& collider);
    // Moves the bodies of the lagging colliders whose objects stood still through the last frame: a
    // collider lags only while its object keeps moving, so that no later frame inherits the moves
    // of many earlier ones.
    void PlaceSettled();
    // Whether a dynamic body has a solid fixture: its contacts are solved in Box2D's own order of
    // pairs, which depends on the order in which its tree saw the bodies move.
    bool HasSolidDynamicFixture() const;
    // The layers that a fixture of a dynamic body can touch in a step.
    std::uint32_t StepContactLayers() const;
    // Moves the own bodies of the lagging colliders on the layers in `layerMask`.
    void CatchUp(std::uint32_t layerMask);
    // The same before a step of `dt` seconds, for the colliders that stand, or belong, near enough to
    // a dynamic body's fixture to meet it in the step; the rest wait on.
    void CatchUpNear(std::uint32_t layerMask, float dt);
    bool NearADynamicFixture(const Collider2D& collider) const;
    static void KeepWeight(Rigidbody2D& rigidbody);
    void WriteBack(Rigidbody2D& rigidbody);
    void Deliver(const ContactEvent& event, bool toA);

    std::uint64_t id_;
    LayerCollisionMatrix matrix_;
    PhysicsWorld world_{matrix_};
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOwners_;
    bool ownersStale_ = false;
    // The colliders rigid bodies carried when last read: their outlines sit in a frame that moves in
    // steps, so they are read again at every sync.
    std::vector<Collider2D*> carried_;
    // The colliders that are new or whose settings changed, and the rigid bodies that are new, since
    // the last sync; and a count that moves whenever a rigid body comes or goes.
    std::vector<Collider2D*> touched_;
    std::vector<Rigidbody2D*> joinedBodies_;
    std::uint64_t bodiesEpoch_ = 1;
    // The colliders a sync of moved transforms reads (kept to reuse its memory), and the count of
    // such syncs.
    std::vector<Collider2D*> moved_;
    // The colliders at and below each transform that moved while the hierarchy stood, one run each
    // in `below_`; both are emptied when the hierarchy changes or colliders come or go (stale).
    std::unordered_map<const Transform*, std::pair<std::size_t, std::size_t>> belowRuns_;
    std::vector<Collider2D*> below_;
    bool belowStale_ = true;
    std::uint64_t movedSyncs_ = 0;
    // Colliders whose own (static) bodies wait to be moved. Nothing can tell when a static body
    // moved, only where it stands when a query or a step looks at its layer: the queries answer by
    // creation order and distance, contacts are reported by pair, and a touch is worked out from
    // where the bodies stand. Only where a dynamic body has a solid fixture does the order of moves
    // matter (Box2D solves its contacts in the order its tree found them); then every body moves
    // at once, in the order of the colliders.
    std::array<std::vector<Collider2D*>, 32> lagging_;
    // Where the dynamic bodies' fixtures may reach in the step being caught up for (world boxes, kept
    // to reuse their memory).
    struct Reach {
        glm::vec2 low;
        glm::vec2 high;
    };
    std::vector<Reach> reach_;
    std::uint32_t laggingLayers_ = 0;
    bool deferPoses_ = false;
    // The scene epoch and layout the world was last brought up to date at (0: never), and whether a
    // rigid body then sat below another one.
    std::uint64_t syncedAt_ = 0;
    std::uint64_t hierarchySyncedAt_ = 0;
    std::uint64_t layoutSyncedAt_ = 0;
    bool nestedBodies_ = false;
    // The events of the step being delivered, and the collision handed to the callbacks (both kept
    // to reuse their memory).
    std::vector<ContactEvent> delivering_;
    Collision2D collision_;
};

}  // namespace engine
