#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Armature;
}

// Two decoration creatures (either may be missing) jump when shown and settle a second later.
class AnimalAnimation : public engine::Behaviour {
public:
    static constexpr float kFirstWait = 0.02f;
    static constexpr float kJumpSeconds = 1.0f;

    engine::Ref<engine::Armature> xiaoji;
    engine::Ref<engine::Armature> haiou;

protected:
    void OnEnable() override;

private:
    engine::Routine JumpThenStay();
    void PlayBoth(const char* name);
};
