#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneEpoch.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

RigidbodyType2D FromB2(b2BodyType type) {
    switch (type) {
        case b2_dynamicBody:
            return RigidbodyType2D::Dynamic;
        case b2_kinematicBody:
            return RigidbodyType2D::Kinematic;
        case b2_staticBody:
            break;
    }
    return RigidbodyType2D::Static;
}

}  // namespace

Rigidbody2D::Rigidbody2D() {
    PhysicsSpace::Get().Join(*this);
}

Rigidbody2D::~Rigidbody2D() {
    if (PhysicsSpace* space = PhysicsSpace::Find(space_)) space->Leave(*this);
}

b2Body* Rigidbody2D::body() const {
    return PhysicsSpace::Find(space_) ? body_ : nullptr;
}

RigidbodyType2D Rigidbody2D::bodyType() const {
    const b2Body* b = body();
    return b ? FromB2(b->GetType()) : RigidbodyType2D::Dynamic;
}

// Box2D works the mass out again, which the physics space corrects for a body without colliders.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (b2Body* b = body()) b->SetType(ToB2(type));
    SceneEpoch::AdvanceMove();
}

float Rigidbody2D::gravityScale() const {
    const b2Body* b = body();
    return b ? b->GetGravityScale() : 1.0f;
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (b2Body* b = body()) b->SetGravityScale(scale);
}

glm::vec2 Rigidbody2D::velocity() const {
    const b2Body* b = body();
    return b ? glm::vec2(b->GetLinearVelocity().x, b->GetLinearVelocity().y) : glm::vec2(0.0f);
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (b2Body* b = body()) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* b = body();
    return b ? glm::degrees(b->GetAngularVelocity()) : 0.0f;
}

// Box2D turns a body with a fixed rotation by its angular velocity all the same, so it stays 0.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    b2Body* b = body();
    if (b && !b->IsFixedRotation()) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

bool Rigidbody2D::freezeRotation() const {
    const b2Body* b = body();
    return b && b->IsFixedRotation();
}

// Box2D works the mass out again here too.
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (b2Body* b = body()) b->SetFixedRotation(freeze);
    SceneEpoch::AdvanceMove();
}

// Colliders added or resized since the last step count at once.
float Rigidbody2D::mass() const {
    PhysicsSpace* space = PhysicsSpace::Find(space_);
    if (!space || !body_) return 0.0f;
    space->SyncTransforms();
    return body_ ? body_->GetMass() : 0.0f;
}

// An impulse divides by the mass at once, so colliders added since the last step must count first.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    PhysicsSpace* space = PhysicsSpace::Find(space_);
    if (!space || !body_) return;
    if (mode == ForceMode2D::Impulse) {
        space->SyncTransforms();
        if (body_) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

}  // namespace engine
