/*
 * Drives the engine frame by frame and checks the order of its phases, the number of fixed steps,
 * the clocks, and what quitting and rebooting leave behind. Probes, recording systems and waiting
 * routines write into one shared Journal, so the order of its lines is the order in which the
 * engine ran them. Tests that compare the whole Journal clear it after building their objects,
 * which drops the Awake and OnEnable lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Writes each hook it gets into the journal under its label.
class RecordingSystem : public EngineSystem {
public:
    explicit RecordingSystem(std::string label) : label_(std::move(label)) {}
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnAfterFixedStep() override { Note("OnAfterFixedStep"); }
    void OnInput() override { Note("OnInput"); }
    void OnAnimate() override { Note("OnAnimate"); }
    void OnDraw() override { Note("OnDraw"); }

private:
    void Note(const std::string& hook) { Journal().push_back(label_ + ":" + hook); }
    std::string label_;
};

class Waiter : public Behaviour {
public:
    // Writes one line for each time it is resumed, without end. The label is taken by value so
    // that the coroutine keeps its own copy; a reference to the caller's temporary would dangle
    // after the first suspension.
    Routine WaitFor(Wait wait, std::string label) {
        for (;;) {
            co_await wait;
            Journal().push_back("routine:" + label);
        }
    }
};

class EngineFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
};

TEST_F(EngineFrameTest, OneFrameRunsEveryPhaseInOrder) {
    // Added in the reverse of their order numbers, to show that the number decides and not the
    // order of adding.
    Engine::AddSystem(std::make_unique<RecordingSystem>("late"), 20);
    Engine::AddSystem(std::make_unique<RecordingSystem>("early"), 10);
    Probe* probe = AddProbe("P");
    auto* waiter = probe->gameObject()->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(NextFixedStep(), "fixed"));
    waiter->StartRoutine(waiter->WaitFor(NextFrame(), "frame"));
    waiter->StartRoutine(waiter->WaitFor(EndOfFrame(), "end"));
    Journal().clear();
    // As long as one fixed step, so the fixed phases run exactly once.
    Engine::Frame(0.02f);
    EXPECT_THAT(Journal(),
                ElementsAre("P:Start", "P:FixedUpdate", "early:OnFixedStep", "late:OnFixedStep",
                            "early:OnAfterFixedStep", "late:OnAfterFixedStep", "routine:fixed",
                            "early:OnInput", "late:OnInput", "P:Update", "routine:frame", "early:OnAnimate",
                            "late:OnAnimate", "P:LateUpdate", "early:OnDraw", "late:OnDraw", "routine:end"));
    EXPECT_NE(Engine::GetSystem<RecordingSystem>(), nullptr);
}

// The expected steps are frames * min(frameTime, 1/3) * timeScale / 0.02, rounded down: 60 frames
// of 1/60 s at scale 5 give 5 / 0.02 = 250, and one capped frame gives 16.67, so 16.
struct StepCase {
    const char* name;
    float timeScale;
    float frameTime;
    int frames;
    int fixedSteps;
};

class FixedSteps : public EngineFrameTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, FollowTheScaledTime) {
    Time::SetTimeScale(GetParam().timeScale);
    AddProbe("P");
    StepFrames(GetParam().frames, GetParam().frameTime);
    EXPECT_EQ(Lines("", "FixedUpdate").size(), static_cast<size_t>(GetParam().fixedSteps));
}

// Gives each case a readable test name; GoogleTest accepts letters, digits and underscores there.
std::string StepName(const ::testing::TestParamInfo<StepCase>& stepCase) {
    return stepCase.param.name;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in StepCase's namespace.
void PrintTo(const StepCase& stepCase, std::ostream* out) {
    *out << stepCase.name;
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         ::testing::Values(StepCase{"OneSecondAt60", 1.0f, 1.0f / 60, 60, 50},
                                           StepCase{"FiveTimesFaster", 5.0f, 1.0f / 60, 60, 250},
                                           StepCase{"Stopped", 0.0f, 1.0f / 60, 60, 0},
                                           // A long frame counts as 1/3 s at most.
                                           StepCase{"LongFrameCapped", 1.0f, 2.0f, 1, 16}),
                         StepName);

TEST_F(EngineFrameTest, TheClocksAdvance) {
    Time::SetTimeScale(0.5f);
    StepFrames(2, 0.1f);
    Engine::Frame(1.0f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 3.0f) << "capped to 1/3 s, then scaled";
    // Two frames of 0.1 s at half speed give 0.1, and the capped third adds 0.1667. The unscaled
    // clocks ignore both cap and scale: 0.1 + 0.1 + 1.0 = 1.2.
    EXPECT_NEAR(Time::time(), 0.1f + 0.5f / 3.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.2f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(EngineFrameTest, ApplicationNotificationsReachEnabledBehaviours) {
    AddProbe("Awake");
    Probe* off = AddProbe("Off");
    off->SetEnabled(false);
    Journal().clear();
    Engine::NotifyApplicationQuit();
    EXPECT_THAT(Journal(), ElementsAre("Awake:OnApplicationQuit"));
    // Sending the notification does not ask the engine to quit; RequestQuit sets that flag.
    EXPECT_FALSE(Engine::QuitRequested());
    Engine::RequestQuit();
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(EngineFrameTest, BootAfterShutdownGivesAFreshEngine) {
    Engine::AddSystem(std::make_unique<RecordingSystem>("s"), 0);
    AddProbe("Old");
    StepFrames(3);
    // Sets the flag first, so that the last check proves a reboot clears it.
    Engine::RequestQuit();
    Engine::Shutdown();
    Engine::Boot();
    EXPECT_TRUE(Engine::IsRunning());
    EXPECT_EQ(Engine::GetSystem<RecordingSystem>(), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Engine::QuitRequested());
}

}  // namespace
}  // namespace engine::test
