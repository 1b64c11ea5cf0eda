#include "engine/anim/AnimatedBehaviour.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::vector<Ref<AnimatedBehaviour>> g_animated;
StaticReset g_reset([] { g_animated.clear(); });

}  // namespace

void AnimatedBehaviour::Awake() {
    g_animated.emplace_back(this);
}

AnimationRunner AnimatedBehaviour::GuardedRunner() {
    return [this](std::string_view what, const std::function<void()>& call) { Guarded(this, what, call); };
}

void AnimatedBehaviour::AnimateAll(float deltaTime) {
    std::erase_if(g_animated, [](const Ref<AnimatedBehaviour>& animated) { return !animated; });
    // A copy: a callback may wake more animated behaviours, which start moving next frame.
    const std::vector<Ref<AnimatedBehaviour>> awake = g_animated;
    for (const auto& animated : awake) {
        AnimatedBehaviour* alive = animated.Get();
        if (alive && alive->isActiveAndEnabled()) alive->Animate(deltaTime);
    }
}

}  // namespace engine
