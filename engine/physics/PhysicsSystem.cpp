/*
 * Drives the shared physics space by one fixed time step on each call, and registers that driver
 * only when none is present.
 */
#include "engine/physics/PhysicsSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

void PhysicsSystem::OnFixedStep() {
    PhysicsSpace::Get().Simulate(Time::fixedDeltaTime());
}

void InstallPhysics() {
    if (!Engine::GetSystem<PhysicsSystem>())
        Engine::AddSystem(std::make_unique<PhysicsSystem>(), PhysicsSystem::kOrder);
}

}  // namespace engine
