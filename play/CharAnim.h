#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/GameState.h"

namespace engine {
class Animator;
}

// A character driven by an animator instead of an armature: it stands while playing, throws with each
// shot, and cheers or droops at the end of the level (the animator's bool "Idle" and triggers "Win",
// "Lose" and "Throw").
class CharAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    // Called by an animation event; the character needs nothing then.
    void Idle() {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatus(GameState status);
    void OnThrew();
};
