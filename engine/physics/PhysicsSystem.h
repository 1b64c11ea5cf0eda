#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Runs the physics in each fixed step of the frame (after FixedUpdate): transform sync, one step of
// Time::fixedDeltaTime, moving bodies written back to their transforms, then the contact callbacks.
class PhysicsSystem : public EngineSystem {
public:
    // The place among the systems of the fixed step: first, so that the routines and systems that
    // follow see the step's results.
    static constexpr int kOrder = 0;

    void OnFixedStep() override;
};

// Installs the PhysicsSystem in the running engine, once.
void InstallPhysics();

}  // namespace engine
