/*
 * Passes the frame's delta time to AnimateAll, and registers the system that does so.
 */
#include "engine/anim/AnimationSystem.h"

#include <memory>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::OnAnimate() {
    AnimatedBehaviour::AnimateAll(Time::deltaTime());
}

void InstallAnimation() {
    // Repeated calls add no second system.
    if (!Engine::GetSystem<AnimationSystem>()) {
        Engine::AddSystem(std::make_unique<AnimationSystem>(), AnimationSystem::kOrder);
    }
}

}  // namespace engine
