#include "engine/anim/Animator.h"

namespace engine {

Animator::Animator() {
    machine_.SetRunner(GuardedRunner());
}

void Animator::Awake() {
    AnimatedBehaviour::Awake();
    // Warnings about unknown parameters name the object from now on.
    machine_.parameters().SetOwner(ToString());
}

void Animator::OnDisable() {
    machine_.Reset();
}

void Animator::Animate(float deltaTime) {
    machine_.Update(deltaTime);
}

}  // namespace engine
