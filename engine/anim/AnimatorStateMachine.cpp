/*
 * Holds the states and moves between them. Update enters the default state when there is no
 * current one, otherwise it advances the player, and then looks for one transition to take. Play,
 * Reset and transitions all go through the player, so its generation tells Update when a callback
 * has already changed the state. The player points at clips inside states_, a deque whose elements
 * stay put as more are added.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::string kNoState;

}  // namespace

AnimatorStateMachine::AnimatorStateMachine() {
    SetRunner([](const CallbackName&, const std::function<void()>& call) { call(); });
}

void AnimatorStateMachine::SetRunner(AnimationRunner runner) {
    // Copied here and moved into the player, so entry calls and clip callbacks run under the same
    // runner.
    runner_ = runner;
    player_.SetRunner(std::move(runner));
}

AnimatorState& AnimatorStateMachine::AddState(std::string name, float length, bool loop) {
    if (states_.empty()) defaultState_ = name;
    AnimatorState& state = states_.emplace_back();
    // The clip copies the name before the next line moves it away.
    state.clip = AnimationClip(name, length, loop);
    state.name = std::move(name);
    return state;
}

bool AnimatorStateMachine::AddTransition(AnimatorTransition transition) {
    // An empty from means any state. Checking both ends here is what lets TryTransitions
    // dereference Find's result.
    const bool fromKnown = transition.from.empty() || Find(transition.from);
    if (!fromKnown || !Find(transition.to)) {
        LogError(parameters_.owner() + ": no transition from '" + transition.from + "' to '" + transition.to +
                 "', a state is missing");
        return false;
    }
    transitions_.push_back(std::move(transition));
    return true;
}

bool AnimatorStateMachine::SetDefaultState(std::string_view name) {
    if (!Find(name)) {
        LogError(parameters_.owner() + " has no state '" + std::string(name) + "' to start in");
        return false;
    }
    defaultState_ = name;
    return true;
}

AnimatorState* AnimatorStateMachine::Find(std::string_view name) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

const std::string& AnimatorStateMachine::currentState() const {
    return current_ ? current_->name : (states_.empty() ? kNoState : defaultState_);
}

bool AnimatorStateMachine::Play(std::string_view name) {
    AnimatorState* state = Find(name);
    if (!state) {
        LogWarning(parameters_.owner() + " has no state '" + std::string(name) + "' to play");
        return false;
    }
    Enter(*state);
    return true;
}

void AnimatorStateMachine::Reset() {
    parameters_.ResetToDefaults();
    // With no current state, the next Update enters the default one, and its entry call runs then
    // rather than now.
    current_ = nullptr;
    player_.Stop();
}

void AnimatorStateMachine::Enter(AnimatorState& state) {
    current_ = &state;
    // Started before onEnter runs, so a Play made inside that call replaces this clip instead of
    // being overwritten by it.
    player_.Play(state.clip, state.clip.loop ? 0 : 1);
    if (state.onEnter) runner_({"entry of state '", state.name, "'"}, state.onEnter);
}

void AnimatorStateMachine::Update(float dt) {
    if (states_.empty()) return;
    if (!current_) {
        Enter(*Find(defaultState_));
    } else {
        const unsigned generation = player_.generation();
        player_.Update(dt);
        // A callback that entered a state or reset the animator has had its say for this update.
        if (player_.generation() != generation) return;
    }
    // An entry call may have reset the machine, leaving current_ null, which TryTransitions can't
    // take.
    if (current_ && !TryTransitions(true)) TryTransitions(false);
}

bool AnimatorStateMachine::CanTake(const AnimatorTransition& transition) const {
    // Measured in passes: 0.75 on a 2 second clip is met from 1.5 seconds on, and 1.5 on a loop
    // waits for the middle of the second pass.
    if (transition.exitTime && player_.normalizedTime() < *transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const AnimatorCondition& c) { return parameters_.Holds(c); });
}

bool AnimatorStateMachine::TryTransitions(bool fromAnyState) {
    for (const auto& transition : transitions_) {
        // An any-state transition skips its own target, otherwise a bool that stays true would
        // restart that state on every update.
        const bool applies = fromAnyState ? transition.from.empty() && transition.to != current_->name
                                          : transition.from == current_->name;
        if (!applies || !CanTake(transition)) continue;
        AnimatorState& target = *Find(transition.to);
        // Cleared before entering, so a trigger that the entry call sets again is kept for a later
        // update.
        parameters_.ConsumeTriggers(transition.conditions);
        Enter(target);
        return true;
    }
    return false;
}

}  // namespace engine
