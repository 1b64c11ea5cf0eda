#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/PlayerAnimState.h"

namespace engine {
class Armature;
}

// The character beside the launcher: it stands, aims, throws, recovers, cheers on a win and droops on
// a loss, following the poses sent through the event centre and each shot.
class PlayerControl : public engine::Behaviour {
public:
    // After a throw: the recovery starts, then the character stands again (or droops).
    static constexpr float kThrowSeconds = 0.333f;
    static constexpr float kRecoverSeconds = 0.26f;

    PlayerAnimState state = PlayerAnimState::Idle;
    // The animation of each pose, by pose number; the energy-ball pose has none.
    std::array<std::string, 6> animationNames{"stangby", "aim", "huifu", "attack-01", "happy", "sad"};
    // The character's armature (its own when not set).
    engine::Ref<engine::Armature> skeleton;

    PlayerAnimState State() const { return state; }
    // Shows the pose: looping while standing or cheering, once for the others.
    void State(PlayerAnimState value);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerState(int32_t id, const std::any& pose);
    void OnShoot(int32_t id, const std::any& value);
    engine::Routine AfterThrow();
};
