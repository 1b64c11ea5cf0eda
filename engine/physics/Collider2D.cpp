/*
 * Reports a collider's creation, changes and destruction to the physics space. The space is looked
 * up by its stored number each time, so a collider whose space is not found simply skips the call.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSpace.h"

namespace engine {

Collider2D::Collider2D() {
    PhysicsSpace::Get().Join(*this);
}

Collider2D::~Collider2D() {
    if (PhysicsSpace* space = PhysicsSpace::Find(space_)) space->Leave(*this);
}

void Collider2D::Changed() {
    if (PhysicsSpace* space = PhysicsSpace::Find(space_)) space->Touch(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    PhysicsSpace* space = PhysicsSpace::Find(space_);
    return space && gameObject() ? space->OwnerOf(*this) : nullptr;
}

}  // namespace engine
