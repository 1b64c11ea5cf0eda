/*
 * Builds sequences from linear float tweens and checks the order, time and values they produce
 * when the list is advanced by hand. Each tween is first added to the list as a running tween of
 * its own, and appending it hands it over to the sequence, which then drives it. The fixture's
 * clock, value map and event log are shared by the callbacks, so a test can compare one list of
 * timed events with the expected timeline. The later tests cover what a sequence refuses and how
 * kills and vanished targets pass through it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenList.h"
#include "engine/anim/TweenProperty.h"
#include "engine/anim/TweenSequence.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Sequences of linear tweens of named floats, on a list advanced by hand; events are logged with
// the time at which they happened.
class SequenceClock : public ::testing::Test {
protected:
    TweenHandle Float(const std::string& name, float end, float duration, TweenTarget target = {}) {
        // The tween keeps this pointer. Map nodes stay where they are when other names are added,
        // so it remains valid, and a new name starts at 0.
        float* value = &values[name];
        auto tween = std::make_shared<TweenProperty<float>>(
            [value] { return *value; }, [value](float v) { *value = v; }, end, duration, std::move(target));
        return list.Add(tween).SetEase(Ease::Linear).OnComplete(Note(name + " complete"));
    }
    Sequence NewSequence() {
        auto sequence = std::make_shared<TweenSequence>();
        list.Add(sequence).OnComplete(Note("sequence complete"));
        return Sequence(sequence);
    }
    std::function<void()> Note(const std::string& what) {
        // Cutting to five characters leaves three decimals for times below 10, such as "0.500",
        // which is enough for steps of 0.125.
        return [this, what] { events.push_back(what + " @" + std::to_string(now).substr(0, 5)); };
    }
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.0f; t < seconds; t += step)
            Step(step);
    }
    void Step(float dt) {
        // The clock moves before the list, so an event raised during the step is logged with the
        // time at the end of that step.
        now += dt;
        list.Advance(dt, dt);
    }

    TweenList list;
    std::map<std::string, float> values;
    std::vector<std::string> events;
    float now = 0.0f;
};

TEST_F(SequenceClock, PlacesTweensAndCallbacksOnOneTimeline) {
    Sequence sequence = NewSequence();
    // a fills 0 to 1 and b follows until 1.5. c joins b at 1 but waits 0.25, so it ends at 1.75
    // and the timeline grows with it. The interval then leads to 2.25, where the last callback
    // sits. d, inserted at 0.25, ends at 0.75 and moves nothing after it.
    sequence.Append(Float("a", 1.0f, 1.0f))
        .Append(Float("b", 1.0f, 0.5f))
        .Join(Float("c", 1.0f, 0.5f).SetDelay(0.25f))
        .Insert(0.25f, Float("d", 1.0f, 0.5f))
        .InsertCallback(0.5f, Note("early"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"));
    EXPECT_EQ(sequence.Lock()->Duration(), 2.25f);

    Run(1.25f);
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_FLOAT_EQ(values["b"], 0.5f);
    EXPECT_EQ(values["c"], 0.0f) << "its own delay runs inside the sequence";
    EXPECT_EQ(values["d"], 1.0f);
    Run(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"early @0.500", "d complete @0.750", "a complete @1.000",
                                                "b complete @1.500", "c complete @1.750", "callback @2.250",
                                                "sequence complete @2.250"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceClock, LaterTweensStartFromWhatEarlierOnesLeft) {
    // A star: scale up, then fly while scaling down, in one big step across the change.
    Sequence star = NewSequence();
    star.Append(Float("scale", 1.0f, 0.6f)).Append(Float("x", 5.0f, 0.6f)).Join(Float("scale", 0.4f, 0.6f));
    Step(0.5f);
    // The step from 0.5 to 0.9 crosses the change at 0.6. The first scale must be finished at 1
    // before the second reads its start; half-way from 1 to 0.4 is then 0.7. Reading the start too
    // early would give it the 0.833 left by the first step.
    Step(0.4f);
    EXPECT_NEAR(values["scale"], 0.7f, 1e-5f);
    EXPECT_NEAR(values["x"], 2.5f, 1e-5f);
}

TEST_F(SequenceClock, RestartLoopsReplayFromTheStartValues) {
    int passes = 0;
    NewSequence()
        .Append(Float("x", 1.0f, 1.0f))
        .AppendCallback([&] { ++passes; })
        .SetLoops(3, TweenLoop::Restart);
    Run(1.5f);
    EXPECT_FLOAT_EQ(values["x"], 0.5f);
    EXPECT_EQ(passes, 1);
    // The time goes from 1.5 to 3, past the pass ends at 2 and 3, so the callback runs twice more.
    Step(1.5f);  // one step over a whole cycle runs its callback too
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(values["x"], 1.0f);
    EXPECT_EQ(list.RunningCount(), 0);
}

TEST_F(SequenceClock, YoyoLoopsPlayBackwardsAndRunCallbacksGoingForward) {
    int passes = 0;
    NewSequence()
        .Append(Float("x", 1.0f, 1.0f))
        .Append(Float("y", 2.0f, 1.0f))
        .AppendCallback([&] { ++passes; })
        .SetLoops(2, TweenLoop::Yoyo);
    // One pass takes 2 s. At 2.5 s the sequence is 0.5 s into the way back, which shows the
    // timeline at 1.5: y half done and x still at its end.
    Run(2.5f);
    EXPECT_FLOAT_EQ(values["y"], 1.0f);
    EXPECT_EQ(values["x"], 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(values["x"], 0.5f);
    EXPECT_EQ(values["y"], 0.0f);
    Run(0.5f);
    EXPECT_EQ(values["x"], 0.0f);
    EXPECT_EQ(passes, 1);
}

TEST_F(SequenceClock, OnlyCallbacksRunAtOnceInOrder) {
    NewSequence()
        .AppendCallback(Note("first"))
        .AppendCallback(Note("second"))
        .InsertCallback(0.0f, Note("third"));
    // A sequence without length finishes even in a step of zero, and callbacks at the same time
    // run in the order they were added.
    Step(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first @0.000", "second @0.000", "third @0.000",
                                                "sequence complete @0.000"}));
}

TEST_F(SequenceClock, RefusesWhatItCannotHold) {
    logging::Capture log;
    const TweenHandle running = Float("running", 1.0f, 1.0f);
    Step(0.25f);
    const TweenHandle held = Float("held", 1.0f, 1.0f);
    Sequence inner = NewSequence();
    Sequence sequence = NewSequence();
    // Three of the four are refused: running has already stepped, the second held is in the
    // sequence already, and inner is itself a sequence. The duration of 1 shows that held was
    // taken once.
    sequence.Append(running).Append(held).Append(held).Append(inner);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(sequence.Lock()->Duration(), 1.0f);

    Step(0.25f);
    sequence.Append(Float("late", 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("has started", LogLevel::Warning));
    EXPECT_FLOAT_EQ(values["running"], 0.5f) << "a refused tween runs on its own";

    // A sequence could not reach its end behind an endless tween, so the tween is accepted with a
    // warning and counts as a single pass of 1 s.
    const TweenHandle endless = Float("endless", 1.0f, 1.0f).SetLoops(-1, TweenLoop::Yoyo);
    Sequence once = NewSequence().Append(endless);
    EXPECT_TRUE(log.Contains("endless", LogLevel::Warning));
    EXPECT_EQ(once.Lock()->Duration(), 1.0f);
}

TEST_F(SequenceClock, KillingTheSequenceEndsWhatItHolds) {
    const TweenHandle a = Float("a", 1.0f, 1.0f).OnKill(Note("a kill"));
    const TweenHandle b = Float("b", 1.0f, 1.0f).OnKill(Note("b kill"));
    Sequence sequence = NewSequence().Append(a).Append(b).AppendCallback(Note("callback"));
    EXPECT_EQ(list.RunningCount(), 1) << "a sequence counts once";
    Run(0.5f);
    // Killing with completion brings everything to its end first, including b, which had not
    // begun. The completion callbacks and the sequence's own callback come in timeline order, and
    // the kill callbacks follow.
    sequence.Kill(true);
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values["b"], 1.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a complete @0.500", "b complete @0.500", "callback @0.500",
                                        "sequence complete @0.500", "a kill @0.500", "b kill @0.500"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(list.RunningCount(), 0);
}

TEST_F(SequenceClock, HeldTweenWithAGoneTargetEndsAloneAndSilently) {
    bool alive = true;
    Sequence sequence = NewSequence()
                            .Append(Float("gone", 1.0f, 1.0f, TweenTarget(&alive, [&] { return alive; })))
                            .Join(Float("kept", 1.0f, 1.0f));
    Run(0.5f);
    // From here the target reports itself gone. Its tween stops at 0.5 without a completion event,
    // while the sequence keeps its length and finishes the other tween.
    alive = false;
    Run(0.5f);
    EXPECT_FLOAT_EQ(values["gone"], 0.5f);
    EXPECT_EQ(values["kept"], 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"kept complete @1.000", "sequence complete @1.000"}));
    EXPECT_EQ(list.KillTarget(&alive, false), 0) << "nothing left that animates it";
}

TEST_F(SequenceClock, KillByTargetEndsTheSequenceThatHoldsIt) {
    int key = 0;
    Sequence sequence = NewSequence().Append(Float("x", 1.0f, 1.0f, TweenTarget(&key, nullptr)));
    // The target belongs to a tween inside the sequence, yet the sequence is what ends, and it
    // counts as one.
    EXPECT_EQ(list.KillTarget(&key, false), 1);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
