#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// States, parameters and transitions of an animator, and their update. On each update the current
// state's clip moves on (its events fire), then at most one transition is taken: any-state transitions
// first, then the current state's, each list in the order added. A state entered on an update starts its
// clock on the next one. The first state added is the default unless another is named.
class AnimatorStateMachine {
public:
    AnimatorStateMachine();

    void SetRunner(AnimationRunner runner);
    AnimatorParameters& parameters() { return parameters_; }
    const AnimatorParameters& parameters() const { return parameters_; }

    // Adds a state; the reference stays valid, so that the builder can add events and the enter call.
    AnimatorState& AddState(std::string name, float length = 0.f, bool loop = false);
    // False (with an error) when a named state is missing.
    bool AddTransition(AnimatorTransition transition);
    bool SetDefaultState(std::string_view name);

    // Enters a state at once (its enter call runs now); false (with a warning) when it is missing.
    bool Play(std::string_view name);
    void Update(float dt);
    // Parameters back to their defaults, and the default state entered again on the next update.
    void Reset();

    // The current state, or the default one that the next update enters; empty with no states.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return !currentState().empty() && currentState() == name; }
    // How far the current state has played, in passes of its clip.
    float normalizedTime() const { return player_.normalizedTime(); }

private:
    AnimatorState* Find(std::string_view name);
    void Enter(AnimatorState& state);
    bool TryTransitions(bool fromAnyState);
    bool CanTake(const AnimatorTransition& transition) const;

    AnimatorParameters parameters_;
    std::deque<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    AnimatorState* current_ = nullptr;
    AnimationPlayer player_;
    AnimationRunner runner_;
};

}  // namespace engine
