#pragma once

#include "engine/anim/AnimationRunner.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A behaviour that the animation system moves on once a frame, after Update and its routines, by the
// frame's game time, while it is enabled on an active object. Animators, clip players and armatures are
// such behaviours; they are moved on in the order they woke.
class AnimatedBehaviour : public Behaviour {
protected:
    // Joins the animation system's list; a subclass that wakes too calls this first.
    void Awake() override;
    virtual void Animate(float deltaTime) = 0;
    // Runs content callbacks (events, poses, listeners) under the engine's guard, in this behaviour's name.
    AnimationRunner GuardedRunner();

private:
    friend class AnimationSystem;

    // Every animated behaviour that is enabled on an active object, once each.
    static void AnimateAll(float deltaTime);
};

}  // namespace engine
