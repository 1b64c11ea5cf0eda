/*
 * Hands each frame's scaled and unscaled time steps to the tweens, through a system that
 * InstallTweens adds only when none is found.
 */
#include "engine/anim/TweenSystem.h"

#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void TweenSystem::OnAnimate() {
    Tweens::Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void InstallTweens() {
    if (Engine::GetSystem<TweenSystem>() == nullptr)
        Engine::AddSystem(std::make_unique<TweenSystem>(), TweenSystem::kOrder);
}

}  // namespace engine
