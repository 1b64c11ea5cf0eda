#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/Placement2D.h"
#include "engine/physics/RigidbodyInterpolation2D.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace engine {

class PhysicsSpace;

// Puts its object under the physics simulation: the colliders on the object and its children (up to
// the next rigid body) move with it, and its mass comes from their areas at density 1. The transform
// is read before each step and each query (moving the object moves the body); a moving body writes
// its position and turn back to the transform after each step. When it is destroyed, its colliders
// go back to static bodies of their own.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const;
    void SetBodyType(RigidbodyType2D type);

    // The share of the world's gravity this body feels (1 until set).
    float gravityScale() const;
    void SetGravityScale(float scale);

    // World units per second. A body travels at most 2 units per step (100 units per second at the
    // usual 0.02 s step); faster velocities are cut to that in the step.
    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    // Degrees per second, counterclockwise; stays 0 while the rotation is frozen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A frozen body never turns, whatever touches it.
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);

    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { interpolation_ = interpolation; }

    // From the colliders' areas at density 1 (a dynamic body without colliders weighs 1; other kinds 0).
    float mass() const;

    // Force: spread over the next step (velocity += force / mass × step). Impulse: at once
    // (velocity += impulse / mass). Static and kinematic bodies ignore both.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class PhysicsSpace;

    static constexpr float kUnread = std::numeric_limits<float>::quiet_NaN();

    // The body while its physics space lives, else nullptr.
    b2Body* body() const;

    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    b2Body* body_ = nullptr;
    // The transform's placement as last read or written by the physics space, and the body's pose then.
    Placement2D transformAtSync_{glm::vec2(kUnread), kUnread, glm::vec2(kUnread)};
    glm::vec2 bodyPositionAtSync_{0.0f};
    float bodyAngleAtSync_ = 0.0f;
    std::uint64_t space_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace engine
