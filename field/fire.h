#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Ball;
namespace engine {
class Rigidbody2D;
}

// A flame effect two levels below a moving bubble: each frame it turns around the bubble, at its
// distance from it, so that the flame trails the bubble's motion.
class fire : public engine::Behaviour {
public:
    // The bubble, the parent of the effect's parent, and its rigid body; looked up on start.
    engine::Ref<Ball> ball;
    engine::Ref<engine::Rigidbody2D> rb;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* Bubble() const;
};
