#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/AnimatorStateMachine.h"

namespace engine {

// A state machine on an object: the scene builder declares its parameters, states and transitions on
// controller(); game code sets triggers, bools and ints, or plays a state by name, and the animation
// system takes the transitions once a frame. Disabling the animator (or deactivating its object) puts it
// back to its default state with every parameter at its default, as a window that opens again replays
// its opening.
class Animator : public AnimatedBehaviour {
public:
    Animator();

    AnimatorStateMachine& controller() { return machine_; }
    const AnimatorStateMachine& controller() const { return machine_; }

    void SetTrigger(std::string_view name) { machine_.parameters().SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.parameters().ResetTrigger(name); }
    void SetBool(std::string_view name, bool value) { machine_.parameters().SetBool(name, value); }
    bool GetBool(std::string_view name) const { return machine_.parameters().GetBool(name); }
    void SetInteger(std::string_view name, int value) { machine_.parameters().SetInteger(name, value); }
    int GetInteger(std::string_view name) const { return machine_.parameters().GetInteger(name); }
    void SetFloat(std::string_view name, float value) { machine_.parameters().SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return machine_.parameters().GetFloat(name); }

    // Enters the state at once; false (with a warning) when there is none of that name.
    bool Play(std::string_view state) { return machine_.Play(state); }
    const std::string& currentState() const { return machine_.currentState(); }
    bool IsInState(std::string_view state) const { return machine_.IsInState(state); }

protected:
    void Awake() override;
    void OnDisable() override;
    void Animate(float deltaTime) override;

private:
    AnimatorStateMachine machine_;
};

}  // namespace engine
