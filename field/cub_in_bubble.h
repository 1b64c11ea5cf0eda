#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A pet still held in a bubble: now and then it plays its idle animation.
class cub_in_bubble : public engine::Behaviour {
public:
    // Whole seconds between two idles, both ends included.
    static constexpr int kMinWait = 10;
    static constexpr int kMaxWait = 19;

    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;

private:
    engine::Routine WaitingAnim();
};
