/*
 * Checks when coroutine routines start, resume, fail and stop in relation to the engine's frames.
 * A Runner owns the routines and writes each step with its frame number into a list kept by the
 * fixture. A test starts routines, steps the engine and compares that list, so both the order and
 * the frame of a step count. The first step runs inside StartRoutine, which is why steps noted
 * before any frame carry @0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// A behaviour that runs the routines a test gives it and notes the frame of every step.
class Runner : public Behaviour {
public:
    // Kept by the test, so that it outlives the runner.
    std::vector<std::string>* steps = nullptr;

    // Needs the steps pointer, so the fixture sets it before a routine starts or a frame runs.
    void Note(const std::string& step) { steps->push_back(step + "@" + std::to_string(Time::frameCount())); }

    // Both parameters are taken by value because they are copied into the coroutine's frame; a
    // reference to a caller's temporary would dangle after the first suspension.
    Routine AfterWait(Wait wait, std::string label) {
        Note(label + " begins");
        co_await wait;
        Note(label + " resumes");
    }

    Routine Forever() {
        for (;;) {
            Note("tick");
            co_await NextFrame();
        }
    }

    Routine Inner() {
        Note("inner begins");
        co_await NextFrame();
        Note("inner ends");
    }

    // Awaiting a Routine runs it as part of this one, so the next line waits for Inner to finish.
    Routine Outer() {
        Note("outer begins");
        co_await Inner();
        Note("outer resumes");
    }

    Routine Failing() {
        co_await NextFrame();
        // An unset Ref throws MissingReference when used, which gives a failure that happens after
        // a suspension and not during StartRoutine.
        Ref<GameObject> gone;
        gone->SetName("x");
        Note("unreachable");
    }

    // The try block spans a suspension: the exception is raised a frame later and still has to
    // arrive here.
    Routine CatchesInnerFailure() {
        try {
            co_await Failing();
        } catch (const MissingReference&) {
            Note("caught");
        }
    }

protected:
    void Update() override { Note("Update"); }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        runner->steps = &steps;
    }
    // Owned by the fixture, so it can still be read after a test has destroyed the runner.
    std::vector<std::string> steps;
    Runner* runner = nullptr;
};

struct WaitCase {
    const char* name;
    // A function and not a Wait, because the parameters are built before the fixture sets up the
    // engine; the wait itself is made inside the test.
    std::function<Wait()> make;
    int framesLater;  // frames after the starting frame (frame 1) in which it resumes
};

// Found by gtest through the namespace of WaitCase, so that failures show the case name in place
// of raw bytes.
void PrintTo(const WaitCase& waitCase, std::ostream* out) {
    *out << waitCase.name;
}

std::string WaitName(const ::testing::TestParamInfo<WaitCase>& waitCase) {
    return waitCase.param.name;
}

class EachWait : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(EachWait, ResumesInTheExpectedFrame) {
    StepFrames(1);  // frame 1 ran; the routine starts between frames, as if from frame 1's code
    runner->StartRoutine(runner->AfterWait(GetParam().make(), "r"));
    const int resumeFrame = 1 + GetParam().framesLater;
    // Frame 1 has already run, so this goes two frames past the expected one. A late resume then
    // shows up in the printed steps with its real number.
    StepFrames(resumeFrame + 1);
    const std::string expected = "r resumes@" + std::to_string(resumeFrame);
    EXPECT_THAT(steps, ::testing::Contains(expected)) << ::testing::PrintToString(steps);
}

// Frames last 1/60 s here, so half a second takes 30 of them. The conditions name absolute frames:
// starting from frame 1, frame 5 is 4 later and frame 4 is 3 later. Even a tiny wait or a
// condition that is already true costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, EachWait,
    ::testing::Values(
        WaitCase{"NextFrame", [] { return NextFrame(); }, 1},
        WaitCase{"TinySeconds", [] { return WaitSeconds(0.00001f); }, 1},
        WaitCase{"HalfSecond", [] { return WaitSeconds(0.5f); }, 30},
        WaitCase{"RealHalfSecond", [] { return WaitRealSeconds(0.5f); }, 30},
        WaitCase{"UntilTrue", [] { return WaitUntil([] { return true; }); }, 1},
        WaitCase{"UntilFrame5", [] { return WaitUntil([] { return Time::frameCount() >= 5; }); }, 4},
        WaitCase{"WhileBeforeFrame4", [] { return WaitWhile([] { return Time::frameCount() < 4; }); }, 3},
        // Frame 2 is the first with a fixed step (0.033 s of game time by then).
        WaitCase{"NextFixedStep", [] { return NextFixedStep(); }, 1},
        WaitCase{"EndOfFrame", [] { return EndOfFrame(); }, 1}),
    WaitName);

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    runner->StartRoutine(runner->AfterWait(NextFrame(), "r"));
    EXPECT_THAT(steps, ElementsAre("r begins@0"));
}

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdateAndEndOfFrameAfterThat) {
    StepFrames(1);
    // Started first but expected last, so the result shows that the phase of the frame decides and
    // not the order of starting.
    runner->StartRoutine(runner->AfterWait(EndOfFrame(), "end"));
    runner->StartRoutine(runner->AfterWait(NextFrame(), "next"));
    steps.clear();
    StepFrames(1);
    EXPECT_THAT(steps, ElementsAre("Update@2", "next resumes@2", "end resumes@2"));
}

TEST_F(RoutineTest, NextFixedStepResumesOncePerStep) {
    // Keeps Update out of the list while routines go on running.
    runner->SetEnabled(false);
    runner->StartRoutine(runner->AfterWait(NextFixedStep(), "a"));
    // The runner comes in as a parameter and not as a capture: the lambda is a temporary that dies
    // with this statement, while parameters live on in the coroutine's frame.
    runner->StartRoutine([](Runner* self) -> Routine {
        for (int i = 0; i < 10; ++i) {
            co_await NextFixedStep();
            self->Note("step");
        }
    }(runner));
    steps.clear();
    Engine::Frame(0.0f);
    EXPECT_TRUE(steps.empty()) << "a frame with no fixed step resumes nothing";
    // 0.05 s holds two steps of 0.02 s with 0.01 s left over. The loop waits again during the
    // first step and is resumed by the second in the same frame; the single wait of "a" ends on
    // the first.
    Engine::Frame(0.05f);  // two fixed steps of 0.02 s
    EXPECT_THAT(steps, ElementsAre("a resumes@2", "step@2", "step@2"));
}

TEST_F(RoutineTest, ANestedRoutineRunsAtOnceAndTheOuterOneGoesOnWhenItEnds) {
    runner->StartRoutine(runner->Outer());
    StepFrames(2);
    // The inner end and the outer resume share frame 1, so returning from a nested routine costs
    // no extra frame.
    EXPECT_THAT(steps, ElementsAre("outer begins@0", "inner begins@0", "Update@1", "inner ends@1",
                                   "outer resumes@1", "Update@2"));
}

TEST_F(RoutineTest, AFailingStepEndsTheRoutineWithALogLine) {
    logging::Capture log;
    runner->StartRoutine(runner->Failing());
    StepFrames(2);
    EXPECT_TRUE(
        log.Contains("Routine step of Runner (test::(anonymous namespace)::Runner) failed: MissingReference",
                     LogLevel::Error));
    // Update still runs in frame 2: the failure ends the routine but leaves its behaviour working.
    EXPECT_THAT(steps, ElementsAre("Update@1", "Update@2"));
}

TEST_F(RoutineTest, AFailureInANestedRoutineReachesTheOuterOne) {
    runner->StartRoutine(runner->CatchesInnerFailure());
    StepFrames(1);
    EXPECT_THAT(steps, ElementsAre("Update@1", "caught@1"));
}

TEST_F(RoutineTest, RoutinesStopWhenTheObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    StepFrames(2);
    EXPECT_THAT(steps, ElementsAre("tick@0", "tick@1", "tick@2")) << "disabled: no Update, routines go on";

    runner->gameObject()->SetActive(false);
    // Switching the object back on does not revive the routine, so code that needs it has to start
    // it again.
    runner->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(steps.size(), 3u) << "deactivation stopped it";

    runner->StartRoutine(runner->Forever());
    Object::Destroy(runner->gameObject());
    StepFrames(1);
    // Three old ticks, one at the start in frame 4 and one in frame 5 make five. Destroy takes
    // effect at the end of the frame, after routines have resumed.
    EXPECT_EQ(steps.size(), 5u) << "it ticks once more in the frame of the destroy, then stops";
}

TEST_F(RoutineTest, StartRoutineOnAnInactiveObjectLogsAndDoesNotRun) {
    runner->gameObject()->SetActive(false);
    logging::Capture log;
    // The returned handle tests false. The empty list also shows that calling Forever() alone runs
    // none of its body; StartRoutine does that.
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_TRUE(log.Contains("not on an active object", LogLevel::Error));
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, StopRoutineStopsOneAndStopAllRoutinesTheRest) {
    const RoutineHandle first = runner->StartRoutine(runner->AfterWait(NextFrame(), "a"));
    runner->StartRoutine(runner->AfterWait(NextFrame(), "b"));
    runner->StartRoutine(runner->AfterWait(WaitSeconds(1.0f), "c"));
    runner->StopRoutine(first);
    StepFrames(1);
    runner->StopAllRoutines();
    // Runs well past the one second that "c" waits for, so its absence comes from the stop and not
    // from too little time.
    StepSeconds(2.0f);
    EXPECT_THAT(steps, ::testing::Contains("b resumes@1"));
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains(::testing::HasSubstr("a resumes"))));
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains(::testing::HasSubstr("c resumes"))));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwnerInAStep) {
    runner->SetEnabled(false);
    runner->StartRoutine([](Runner* self) -> Routine {
        self->Note("stopping");
        // Called while StartRoutine is still running the first step. The step carries on to its
        // next suspension and is not resumed after that.
        self->StopAllRoutines();
        co_await NextFrame();
        self->Note("unreachable");
    }(runner));
    runner->StartRoutine([](Runner* self) -> Routine {
        co_await NextFrame();
        // Destroys the owner from inside its own routine. Nothing after this line may touch self;
        // the step just suspends, and the routine ends with the object.
        Object::DestroyImmediate(self->gameObject());
        co_await NextFrame();
    }(runner));
    StepFrames(3);
    EXPECT_THAT(steps, ElementsAre("stopping@0"));
}

TEST_F(RoutineTest, TimedWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->AfterWait(WaitSeconds(0.5f), "scaled"));
    runner->StartRoutine(runner->AfterWait(WaitRealSeconds(0.5f), "real"));
    // At half speed, 31 frames give about 0.26 s of game time, so the scaled wait is still open.
    // It needs 0.5 / 0.5 = 1 s of real time, which is 60 frames.
    StepFrames(31);
    EXPECT_THAT(steps, ::testing::Contains("real resumes@30"));
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains(::testing::HasSubstr("scaled resumes"))));
    StepFrames(30);
    EXPECT_THAT(steps, ::testing::Contains("scaled resumes@60"));

    // With a scale of zero game time stands still, so even a short WaitSeconds stays open however
    // many frames pass.
    Time::SetTimeScale(0.0f);
    runner->StartRoutine(runner->AfterWait(WaitSeconds(0.1f), "frozen"));
    StepSeconds(2.0f);
    EXPECT_THAT(steps, ::testing::Not(::testing::Contains(::testing::HasSubstr("frozen resumes"))));
}

}  // namespace
}  // namespace engine::test
