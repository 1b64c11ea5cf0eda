/*
 * Tests the animation state machine on its own and then through the component that runs it in a
 * scene. The first fixture calls Update directly with chosen time steps and records each state
 * entry; the second lets engine frames drive the machine and counts entries into one state. In
 * both, setting a parameter changes nothing by itself: a transition is taken at the next update.
 * Transitions are written as source, target, conditions and an optional exit time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// A launcher character as the play scene sets it up: a looping idle, a throw that returns to idle
// at its end, and win and lose poses reached from any state.
class AnimatorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& params = machine.parameters();
        // The default is 1, so the Bool starts out true and the transition to Sad is held back
        // until a test clears it.
        params.Add("Idle", AnimatorParameterType::Bool, 1.f);
        params.Add("Throw", AnimatorParameterType::Trigger);
        params.Add("Win", AnimatorParameterType::Trigger);
        params.Add("Stars", AnimatorParameterType::Int, 0.f);
        // Every state lasts 0.5 s, and only Idle is marked as the default. The lambda may keep the
        // name pointer because it points to a string literal.
        for (const char* name : {"Idle", "Throw", "Win", "Sad", "Happy"}) {
            machine.AddState(name, 0.5f, std::string(name) == "Idle").onEnter = [this, name] {
                entered.push_back(name);
            };
        }
        // The empty last field means no exit time, so the throw may start at any point of the
        // idle.
        machine.AddTransition({"Idle", "Throw", {AnimatorCondition::If("Throw")}, {}});
        // No condition, only an exit time. It is a fraction of the state's length, so 1 means the
        // end of the clip.
        machine.AddTransition({"Throw", "Idle", {}, 1.f});
        // An empty source stands for any state.
        machine.AddTransition({"", "Win", {AnimatorCondition::If("Win")}, {}});
        // The Bool "Idle" and the state "Idle" share a name but are separate: this leaves the
        // state when the parameter is false.
        machine.AddTransition({"Idle", "Sad", {AnimatorCondition::IfNot("Idle")}, {}});
    }

    // With the default step, five frames play one 0.5 s state to its end.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i)
            machine.Update(dt);
    }

    AnimatorStateMachine machine;
    std::vector<std::string> entered;
};

TEST_F(AnimatorStateMachineTest, TriggerChangesStateOnceAndIsUsedUp) {
    EXPECT_EQ(machine.currentState(), "Idle") << "the default state before the first update";
    // The default state is current from the start, but its entry callback is seen only once the
    // first update has run.
    Frames(1);
    EXPECT_EQ(entered, std::vector<std::string>{"Idle"});

    machine.parameters().SetTrigger("Throw");
    EXPECT_TRUE(machine.IsInState("Idle")) << "the change waits for the animator's update";
    Frames(1);
    EXPECT_TRUE(machine.IsInState("Throw"));
    Frames(5);  // the throw's 0.5 s end returns to idle
    EXPECT_TRUE(machine.IsInState("Idle"));
    // Long enough for another throw and return, so a trigger that was still set would show up as
    // further entries.
    Frames(10);
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Throw", "Idle"})) << "the used trigger fired once";
}

TEST_F(AnimatorStateMachineTest, TriggerWaitsUntilATransitionUsesIt) {
    Frames(1);
    // Nothing leads out of Happy but the any-state transition to Win, so the Throw trigger finds
    // no use here.
    machine.Play("Happy");
    machine.parameters().SetTrigger("Throw");
    Frames(3);
    EXPECT_TRUE(machine.IsInState("Happy")) << "no way from Happy uses Throw";
    machine.Play("Idle");
    Frames(1);
    EXPECT_TRUE(machine.IsInState("Throw")) << "the trigger stayed set";

    machine.Play("Idle");
    machine.parameters().SetTrigger("Throw");
    // Set and withdrawn before any update, so the machine never acts on it.
    machine.parameters().ResetTrigger("Throw");
    Frames(1);
    EXPECT_TRUE(machine.IsInState("Idle"));
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsComeFirstAndSkipTheirTarget) {
    Frames(1);
    // Both triggers are set before the same update. Win is taken although the transition to Throw
    // was added earlier, so an any-state transition beats one from the current state whatever the
    // order of adding.
    machine.parameters().SetTrigger("Throw");
    machine.parameters().SetTrigger("Win");
    Frames(1);
    EXPECT_TRUE(machine.IsInState("Win"));
    // The any-state transition matches again while the machine is already in Win; entering it a
    // second time would make the count 2.
    machine.parameters().SetTrigger("Win");
    Frames(1);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "Win"), 1) << "no transition to itself";
}

TEST_F(AnimatorStateMachineTest, ParameterConditions) {
    // Strictly greater, so 3 stars pass and 2 do not.
    machine.AddTransition({"Happy", "Win", {AnimatorCondition::Greater("Stars", 2.f)}, {}});
    // Needs both its condition and its exit time: half of the 0.5 s state, which is 0.25 s.
    machine.AddTransition({"Happy", "Sad", {AnimatorCondition::Equals("Stars", 0)}, 0.5f});
    struct Case {
        int stars;
        float seconds;
        const char* state;
    };
    // With 2 stars neither condition holds, so Happy stays. With 0 stars the condition holds at
    // once, but 0.1 s is short of the 0.25 s exit time and 0.3 s is past it.
    for (Case c :
         {Case{3, 0.1f, "Win"}, Case{2, 0.3f, "Happy"}, Case{0, 0.1f, "Happy"}, Case{0, 0.3f, "Sad"}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars after " + std::to_string(c.seconds) + " s");
        // Must restart Happy even when it is already current. Otherwise the 0.3 s of the second
        // case would carry over, and the third would pass the exit time with only 0.1 s of its
        // own.
        machine.Play("Happy");
        machine.parameters().SetInteger("Stars", c.stars);
        machine.Update(c.seconds);
        EXPECT_EQ(machine.currentState(), c.state);
    }
    machine.Play("Idle");
    machine.parameters().SetBool("Idle", false);
    Frames(1);
    EXPECT_TRUE(machine.IsInState("Sad"));
}

TEST_F(AnimatorStateMachineTest, EventsAndCallbacksMayChangeTheState) {
    std::vector<std::string> calls;
    machine.AddState("Open", 1.f)
        .clip.AddEvent(1.f, "OnFinished", [&] { calls.push_back("finished"); })
        .AddEvent(0.5f, "Half", [&] {
            calls.push_back("half");
            machine.Play("Happy");
        });
    // The exit time comes to 0.2 s of the 1 s state, so the single 0.6 s update passes both it and
    // the event at 0.5 s.
    machine.AddTransition({"Open", "Idle", {}, 0.2f});
    machine.Play("Open");
    machine.Update(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"half"}) << "the later event of the left state does not fire";
    EXPECT_TRUE(machine.IsInState("Happy")) << "the event's state holds over the exit time";
}

TEST_F(AnimatorStateMachineTest, ResetGoesBackToDefaults) {
    Frames(1);
    machine.parameters().SetBool("Idle", false);
    machine.parameters().SetTrigger("Win");
    machine.Play("Happy");
    machine.Reset();
    EXPECT_EQ(machine.currentState(), "Idle");
    EXPECT_TRUE(machine.parameters().GetBool("Idle"));
    // Staying in Idle covers both parameters: a Bool left false would lead to Sad, and a trigger
    // left set would lead to Win.
    Frames(2);
    EXPECT_TRUE(machine.IsInState("Idle")) << "the trigger was cleared too";
}

TEST_F(AnimatorStateMachineTest, UnknownNamesWarnAndChangeNothing) {
    logging::Capture log;
    machine.parameters().SetTrigger("Lose");
    machine.parameters().SetBool("Throw", true);
    // The parameter exists and is true, but it is a Bool; reading it as an integer gives 0, not 1.
    EXPECT_EQ(machine.parameters().GetInteger("Idle"), 0);
    EXPECT_FALSE(machine.Play("Dance"));
    EXPECT_FALSE(machine.AddTransition({"Idle", "Dance", {}, {}}));
    // Five misuses above give five log entries, four warnings and one error, so none goes
    // unreported or is reported twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Frames(2);
    EXPECT_TRUE(machine.IsInState("Idle"));
}

// The lamp of the map: a trigger "Play" lights it, and it goes dark again when its clip ends.
class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallAnimation();
        lamp = GameObject::Create("Lamp")->AddComponent<Animator>();
        AnimatorStateMachine& controller = lamp->controller();
        controller.parameters().Add("Play", AnimatorParameterType::Trigger);
        controller.parameters().Add("Open", AnimatorParameterType::Bool);
        // The default state has no length; it is left by the trigger and not by time.
        controller.AddState("Dark", 0.f, true);
        controller.AddState("Lit", 0.5f).onEnter = [this] { ++lit; };
        controller.AddTransition({"Dark", "Lit", {AnimatorCondition::If("Play")}, {}});
        controller.AddTransition({"Lit", "Dark", {}, 1.f});
    }

    Animator* lamp = nullptr;
    int lit = 0;
};

TEST_F(AnimatorTest, TriggerChangesTheStateOnTheNextFrame) {
    StepFrames(1);
    EXPECT_TRUE(lamp->IsInState("Dark"));
    lamp->SetTrigger("Play");
    EXPECT_TRUE(lamp->IsInState("Dark"));
    StepFrames(1);
    EXPECT_TRUE(lamp->IsInState("Lit"));
    EXPECT_EQ(lit, 1);
    // Longer than the 0.5 s clip, so the exit time returns the lamp to Dark. The entry count stays
    // at 1 because the trigger was used up.
    StepSeconds(0.6f);
    EXPECT_EQ(lamp->currentState(), "Dark") << "back when the clip has played";
    EXPECT_EQ(lit, 1);
}

TEST_F(AnimatorTest, DeactivatingStartsItOverAndAPlayedStateHolds) {
    lamp->SetBool("Open", true);
    lamp->Play("Lit");
    // Both the Bool and the played state are in place when the object goes inactive, so the checks
    // show that each of them is dropped.
    lamp->gameObject()->SetActive(false);
    StepFrames(3);
    lamp->gameObject()->SetActive(true);
    EXPECT_FALSE(lamp->GetBool("Open")) << "parameters are back to their defaults";
    StepFrames(1);
    EXPECT_TRUE(lamp->IsInState("Dark"));

    lamp->SetEnabled(false);
    lamp->SetTrigger("Play");
    StepFrames(2);
    EXPECT_TRUE(lamp->IsInState("Dark")) << "a disabled animator takes no transition";
}

TEST_F(AnimatorTest, AFailingEntryIsLoggedAndTheStateIsEntered) {
    lamp->controller().AddState("Broken").onEnter = [] { throw std::runtime_error("no sprite"); };
    // Depends on a Bool, which stays true after use, unlike a trigger. Over the two frames below,
    // the rule that a state is not entered from itself keeps Broken from being entered again.
    lamp->controller().AddTransition({"", "Broken", {AnimatorCondition::If("Open")}, {}});
    logging::Capture log;
    lamp->SetBool("Open", true);
    StepFrames(2);
    EXPECT_TRUE(log.Contains("Broken", LogLevel::Error));
    EXPECT_TRUE(lamp->IsInState("Broken"));
}

}  // namespace
}  // namespace engine
