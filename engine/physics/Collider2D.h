#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeGeometry.h"

class b2Body;

namespace engine {

class PhysicsSpace;
class Rigidbody2D;

// A 2D outline of its object for contacts and queries, scaled by the transform and moved by `offset`
// (in the object's own space). It belongs to the nearest Rigidbody2D on its object or its parents, or
// to a static body of its own when there is none. A disabled collider, or one on an inactive object,
// takes no part in contacts or queries. A trigger reports overlaps and stops nothing.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    glm::vec2 offset() const { return offset_; }
    void SetOffset(glm::vec2 offset) { Change(offset_, offset); }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }

    // The rigid body that carries this collider, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;

protected:
    Collider2D();

    // The outline in the object's own frame, for a transform of world scale `scale`.
    virtual ShapeGeometry Outline(glm::vec2 scale) const = 0;

    // Writes one of the collider's settings; when that changes it, the physics reads the collider
    // again at its next sync.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    friend class PhysicsSpace;

    void Changed();

    glm::vec2 offset_{0.0f};
    bool isTrigger_ = false;
    PhysicsShape shape_;
    // The body of a collider with no rigid body (made when first needed).
    b2Body* ownBody_ = nullptr;
    // The physics space it joined and its place in that space's list.
    std::uint64_t space_ = 0;
    std::size_t slot_ = 0;
    // The last sync of moved transforms that picked it, and whether that was for more than a move of
    // the transforms above it.
    std::uint64_t pickedAt_ = 0;
    bool pickedFull_ = false;
    // Where its own body belongs, and the layer whose lagging list it waits in while the body still
    // stands elsewhere (-1: none; the physics space puts off moving it until something can see it).
    glm::vec2 posePoint_{0.0f};
    float poseAngle_ = 0.0f;
    int lagLayer_ = -1;
    // Whether, while it lags, even its pose is still to be worked out (nothing but the transforms
    // above it moved since it was last read).
    bool postponed_ = false;
    // The frame whose sync last found its object away from where its body stands.
    std::int64_t laggedAt_ = 0;
    // Its place in the space's list of colliders that rigid bodies carry (kNotCarried: none), and
    // whether it waits in the list of colliders to read at the next sync.
    static constexpr std::size_t kNotCarried = ~std::size_t{0};
    std::size_t carriedSlot_ = kNotCarried;
    bool touched_ = false;
    // The rigid body that carries it, as found at the scene hierarchy `ownerHierarchy_` and the
    // space's rigid bodies `ownerBodies_` (0: not yet).
    mutable Rigidbody2D* owner_ = nullptr;
    mutable std::uint64_t ownerHierarchy_ = 0;
    mutable std::uint64_t ownerBodies_ = 0;
};

}  // namespace engine
