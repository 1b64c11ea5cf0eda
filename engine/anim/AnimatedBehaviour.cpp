#include "engine/anim/AnimatedBehaviour.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

std::vector<Ref<AnimatedBehaviour>> g_animated;
// The frame's copy of the list (kept to reuse its memory).
std::vector<Ref<AnimatedBehaviour>> g_awake;
StaticReset g_reset([] {
    g_animated.clear();
    g_awake = {};
});

}  // namespace

void AnimatedBehaviour::Awake() {
    g_animated.emplace_back(this);
}

AnimationRunner AnimatedBehaviour::GuardedRunner() {
    return [this](const CallbackName& what, const std::function<void()>& call) {
        try {
            call();
        } catch (...) {
            ReportCallbackFailure(this, what.Text(), std::current_exception());
        }
    };
}

void AnimatedBehaviour::AnimateAll(float deltaTime) {
    std::erase_if(g_animated, [](const Ref<AnimatedBehaviour>& animated) { return !animated; });
    // A copy: a callback may wake more animated behaviours, which start moving next frame.
    std::vector<Ref<AnimatedBehaviour>> awake = std::move(g_awake);
    awake.assign(g_animated.begin(), g_animated.end());
    for (const auto& animated : awake) {
        AnimatedBehaviour* alive = animated.Get();
        if (alive && alive->isActiveAndEnabled()) alive->Animate(deltaTime);
    }
    awake.clear();
    g_awake = std::move(awake);
}

}  // namespace engine
