// Delivering the contacts of a physics step to the behaviours of the objects involved.
#include <array>

#include "engine/core/ContactPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

ContactPhase PhaseOf(ContactEvent::Phase phase) {
    switch (phase) {
        case ContactEvent::Phase::Enter:
            return ContactPhase::Enter;
        case ContactEvent::Phase::Stay:
            return ContactPhase::Stay;
        case ContactEvent::Phase::Exit:
            break;
    }
    return ContactPhase::Exit;
}

// The touch as the receiving side sees it. The event's normal points from a to b and its velocity
// is b's relative to a; side a turns both round so that they come from the other collider.
void DescribeTouch(Collision2D& collision, const ContactEvent& event, bool toA, Collider2D& other) {
    const float sign = toA ? -1.0f : 1.0f;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.contacts.clear();
    for (int i = 0; i < event.pointCount; ++i)
        collision.contacts.push_back({event.points[i], sign * event.normal});
    collision.relativeVelocity = -sign * event.relativeVelocity;
}

}  // namespace

// To the receiving collider's object, then to its rigid body's object when that is another one.
// Each callback may destroy things at once, so both colliders are looked up again before each call.
void PhysicsSpace::Deliver(const ContactEvent& event, bool toA) {
    const std::uint64_t self = toA ? event.a : event.b;
    const std::uint64_t otherSerial = toA ? event.b : event.a;
    Collider2D* receiver = LiveCollider(self);
    Collider2D* other = LiveCollider(otherSerial);
    if (!receiver || !other) return;
    const Rigidbody2D* owner = receiver->attachedRigidbody();
    const std::array<Ref<GameObject>, 2> targets{
        receiver->gameObject(),
        owner && owner->gameObject() != receiver->gameObject() ? owner->gameObject() : nullptr};
    const ContactPhase phase = PhaseOf(event.phase);
    if (!event.isTrigger) DescribeTouch(collision_, event, toA, *other);
    for (const Ref<GameObject>& target : targets) {
        GameObject* object = target.Get();
        other = LiveCollider(otherSerial);
        if (!object || !other) continue;
        if (event.isTrigger) {
            object->SendTriggerMessage2D(phase, other);
        } else {
            collision_.collider = other;
            object->SendCollisionMessage2D(phase, &collision_);
        }
    }
}

}  // namespace engine
