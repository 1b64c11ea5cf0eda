/*
 * Drives the character's armature from two events. PlayerState asks for a pose and is filtered by
 * the current one, while Shoot forces the throw and starts AfterThrow, which leads back to
 * standing or drooping. Everything goes through State, whose stored pose is what the filter and
 * AfterThrow test.
 */
#include "play/PlayerControl.h"

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "field/common/EventCenter.h"
#include "play/mainscript.h"

void PlayerControl::Start() {
    if (!skeleton) skeleton = GetComponent<engine::Armature>();
    // The end of an animation needs nothing of the character: a pose holds until the next one.
    if (engine::Armature* armature = skeleton.Get())
        armature->AnimationState().AddCompleteListener([](const engine::ArmatureAnimationState&) {});
    State(PlayerAnimState::Idle);
}

void PlayerControl::OnEnable() {
    EventCenter::register_(GameEventId::PlayerState, EventCallback::Bind(this, &PlayerControl::OnPlayerState));
    EventCenter::register_(GameEventId::Shoot, EventCallback::Bind(this, &PlayerControl::OnShoot));
}

void PlayerControl::OnDisable() {
    // Binds the same object and method as OnEnable, so that the callback matches the registered
    // one.
    EventCenter::unregEvent(GameEventId::PlayerState, EventCallback::Bind(this, &PlayerControl::OnPlayerState));
    EventCenter::unregEvent(GameEventId::Shoot, EventCallback::Bind(this, &PlayerControl::OnShoot));
}

void PlayerControl::State(PlayerAnimState value) {
    // Stored before the name is looked up, so a pose without an animation still counts as current.
    // EnegyBall, 6, lies past the six names (0 to 5): it logs a warning and the running animation
    // goes on.
    state = value;
    const auto index = static_cast<size_t>(value);
    if (index >= animationNames.size()) {
        engine::LogWarning(ToString() + ": pose " + std::to_string(index) + " has no animation");
        return;
    }
    const std::string& name = animationNames[index];
    engine::Log("Play Animation: " + name);
    const bool loop = value == PlayerAnimState::Idle || value == PlayerAnimState::Win;
    if (engine::Armature* armature = skeleton.Get()) armature->AnimationState().SetAnimation(0, name, loop);
}

void PlayerControl::OnPlayerState(int32_t /*id*/, const std::any& pose) {
    // The cast gives null unless the sender packed exactly an int32_t; a PlayerAnimState put in
    // directly is ignored.
    const auto* number = std::any_cast<int32_t>(&pose);
    if (!number) return;
    const auto value = static_cast<PlayerAnimState>(*number);
    // A throw in progress and a win are not interrupted.
    if (value != state && state != PlayerAnimState::Shoot && state != PlayerAnimState::Win) State(value);
}

void PlayerControl::OnShoot(int32_t /*id*/, const std::any& /*value*/) {
    State(PlayerAnimState::Shoot);
    StartRoutine(AfterThrow());
}

engine::Routine PlayerControl::AfterThrow() {
    co_await engine::WaitSeconds(kThrowSeconds);
    State(PlayerAnimState::AimToIdle);
    co_await engine::WaitSeconds(kRecoverSeconds);
    // Read after both waits, 0.593 s after the shot, so moves that ran out meanwhile are noticed.
    const GameState status = mainscript::CurrentStatus();
    if (status == GameState::OutOfMoves || status == GameState::PreFailed) {
        State(PlayerAnimState::Lose);
    } else if (state != PlayerAnimState::Win) {
        State(PlayerAnimState::Idle);
    }
}
