/*
 * Checks tweens by running them on a `TweenList` that the test advances itself, so each expected
 * value can be worked out by hand. `Float` adds a linear tween of the fixture's `value`, `Run`
 * moves the list on in equal steps, and `Logged` writes completion and kill callbacks to `events`
 * in the order they fire. Tests then compare `value`, `events` and the handle's state. Since
 * tweens made by `Float` share one float, a test that runs several must end or separate them
 * before it reads `value`.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/TweenList.h"
#include "engine/anim/TweenProperty.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Tweens of a plain float on a list advanced by hand, in steps that are exact in binary.
class TweenClock : public ::testing::Test {
protected:
    // The getter and setter capture `this`, so these tweens belong on the fixture's own list.
    // Linear is set here to keep expected values proportional to time; a test can still chain
    // another `SetEase`, which takes its place.
    TweenHandle Float(float end, float duration, TweenTarget target = {}) {
        auto tween = std::make_shared<TweenProperty<float>>(
            [this] { return value; }, [this](float v) { value = v; }, end, duration, std::move(target));
        return list.Add(tween).SetEase(Ease::Linear);
    }
    // The callbacks take `name` by value because they run long after this call has returned.
    TweenHandle Logged(const TweenHandle& tween, const std::string& name) {
        return tween.OnComplete([this, name] { events.push_back(name + " complete"); }).OnKill([this, name] {
            events.push_back(name + " kill");
        });
    }
    // Takes a step while `t` is below `seconds`, so `Run(0.25f)` makes two steps of 0.125. A step
    // such as 0.1 would add up with rounding and could give one step too many. The same step goes
    // in as game time and as real time, so both clocks agree here.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.0f; t < seconds; t += step)
            list.Advance(step, step);
    }

    TweenList list;
    float value = 0.0f;
    std::vector<std::string> events;
};

// The delay ends on the fourth step, with the tween at position 0 and `value` still 4. Four steps
// later it is half-way, 4 + 6 * 0.5 = 7, and after eight it is at 10. The update callback runs on
// the step that ends the delay as well as on those eight, hence 9.
TEST_F(TweenClock, StartsFromTheValueAtItsStartAndLandsExactlyOnTheEnd) {
    int updates = 0;
    Logged(Float(10.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { ++updates; }), "tween");
    Run(0.25f);
    EXPECT_EQ(value, 0.0f) << "nothing moves during the delay";
    EXPECT_EQ(updates, 0);
    value = 4.0f;  // changed during the delay: the tween starts from here
    Run(0.25f);
    EXPECT_EQ(value, 4.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Run(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(updates, 9);
    EXPECT_EQ(events, (std::vector<std::string>{"tween complete", "tween kill"}));
    EXPECT_EQ(list.RunningCount(), 0);
}

// Half-way through, the quadratic ease gives 0.5 * 0.5 = 0.25, and a quarter of 8 is 2.
TEST_F(TweenClock, EaseShapesTheValue) {
    Float(8.0f, 1.0f).SetEase(Ease::InQuad);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

// What `value` and the handle must show after `time` seconds of a one-second tween with `count`
// loops; a count of -1 loops without end.
struct LoopCase {
    TweenLoop type;
    int count;
    float time;
    float value;
    bool running;
};

// Yoyo runs every second cycle backwards: at 1.25 s it is a quarter of the way back, 10 - 2.5 =
// 7.5, and with two loops it ends at 0. Incremental starts each cycle where the one before ended,
// so at 100.25 s it has 100 * 10 + 2.5 = 1002.5. The times are multiples of the 0.25 step used
// below, so each is hit exactly.
TEST_F(TweenClock, LoopsRestartYoyoAndIncrement) {
    // 0 → 10 in 1 s, linear.
    const std::vector<LoopCase> cases = {
        {TweenLoop::Restart, 3, 0.5f, 5.0f, true},       {TweenLoop::Restart, 3, 1.5f, 5.0f, true},
        {TweenLoop::Restart, 3, 2.75f, 7.5f, true},      {TweenLoop::Restart, 3, 3.0f, 10.0f, false},
        {TweenLoop::Yoyo, 3, 1.25f, 7.5f, true},         {TweenLoop::Yoyo, 3, 2.0f, 0.0f, true},
        {TweenLoop::Yoyo, 3, 2.5f, 5.0f, true},          {TweenLoop::Yoyo, 3, 3.0f, 10.0f, false},
        {TweenLoop::Yoyo, 2, 2.0f, 0.0f, false},         {TweenLoop::Incremental, 3, 1.5f, 15.0f, true},
        {TweenLoop::Incremental, 3, 3.0f, 30.0f, false}, {TweenLoop::Restart, -1, 100.25f, 2.5f, true},
        {TweenLoop::Yoyo, -1, 101.25f, 7.5f, true},      {TweenLoop::Incremental, -1, 100.25f, 1002.5f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loop " << static_cast<int>(c.type) << " x" << c.count << " at " << c.time);
        // Tweens of earlier cases may still be running, the endless ones above all, and would go
        // on writing to `value`.
        list.KillAll(false);
        // Must come before the tween runs, as it takes its start value from here.
        value = 0.0f;
        const TweenHandle tween = Float(10.0f, 1.0f).SetLoops(c.count, c.type);
        Run(c.time, 0.25f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(tween.IsActive(), c.running);
    }
}

// At 1.5 s the way back is half done, so the ease is read at 0.5 again: 8 * 0.25 = 2. Easing the
// return as a new movement from 8 to 0 would give 6 instead.
TEST_F(TweenClock, YoyoPlaysTheEaseBackwards) {
    Float(8.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, TweenLoop::Yoyo);
    Run(1.5f);
    EXPECT_FLOAT_EQ(value, 2.0f) << "half-way back shows the value of half-way there";
}

TEST_F(TweenClock, ZeroNegativeAndTinyDurationsCompleteAtTheNextAdvance) {
    for (float duration : {0.0f, -0.3f, 0.00001f}) {
        SCOPED_TRACE(duration);
        events.clear();
        value = 0.0f;
        const TweenHandle tween = Logged(Float(5.0f, duration), "tween");
        // Without a length, loops do not matter: one cycle, at once.
        if (duration <= 0.0f) tween.SetLoops(-1, TweenLoop::Yoyo);
        EXPECT_EQ(value, 0.0f);
        // With no length or a negative one, an advance by zero seconds is enough to finish; the
        // tiny duration gets one ordinary frame, far longer than itself.
        list.Advance(duration > 0.0f ? 0.016f : 0.0f, 0.016f);
        EXPECT_EQ(value, 5.0f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(events, (std::vector<std::string>{"tween complete", "tween kill"}));
    }
}

// A plain `Kill` leaves the value where it stands and skips OnComplete, while `Kill(true)` first
// jumps to the end and runs OnComplete before OnKill. The second tween starts from the 5 that the
// first left behind.
TEST_F(TweenClock, KillStopsWhereItIsOrCompletes) {
    const TweenHandle stopped = Logged(Float(10.0f, 1.0f), "stopped");
    Run(0.5f);
    stopped.Kill();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"stopped kill"}));

    events.clear();
    const TweenHandle completed = Logged(Float(20.0f, 1.0f), "completed");
    Run(0.5f);
    completed.Kill(true);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"completed complete", "completed kill"}));

    // An endless tween completes the cycle it is in.
    value = 0.0f;
    // After 2.5 s this is in its third cycle, at 25, so completing takes it to that cycle's end,
    // 30.
    const TweenHandle endless = Float(10.0f, 1.0f).SetLoops(-1, TweenLoop::Incremental);
    Run(2.5f);
    endless.Kill(true);
    EXPECT_EQ(value, 30.0f);

    // The handles of ended tweens stay usable and do nothing.
    for (const TweenHandle& ended : {stopped, completed, endless, TweenHandle{}}) {
        EXPECT_FALSE(ended.IsActive());
        // Would fail the test if an ended or empty handle still took the callback and ran it.
        ended.SetEase(Ease::OutBack).OnComplete([] { FAIL(); }).Kill(true);
    }
    // Lets time pass to show that none of the ended tweens writes again.
    Run(1.0f);
    EXPECT_EQ(value, 30.0f);
}

TEST_F(TweenClock, KillAllEndsEndlessLoopsAndKeepsWhatTheirCallbacksStart) {
    float other = 0.0f;
    Logged(Float(10.0f, 1.0f).SetLoops(-1, TweenLoop::Yoyo), "pulse");
    // This second OnKill replaces the one set by `Logged`, which is why it pushes "move kill"
    // itself and the event appears once.
    Logged(Float(10.0f, 2.0f), "move").OnKill([&] {
        events.push_back("move kill");
        // A tween started while everything is being killed runs on.
        list.Add(std::make_shared<TweenProperty<float>>(
                     nullptr, [&](float v) { other = v; }, 1.0f, 0.5f))
            .SetEase(Ease::Linear);
    });
    Run(0.5f);
    list.KillAll(false);
    EXPECT_EQ(events, (std::vector<std::string>{"pulse kill", "move kill"}));
    EXPECT_EQ(list.RunningCount(), 1);
    // Both tweens wrote to `value`; if either had survived, the next half second would move it.
    // `other` meanwhile goes the full way to 1, since its tween was added during the kill and
    // lasts 0.5 s.
    const float frozen = value;
    Run(0.5f);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(other, 1.0f);
}

// The two ints serve only as distinct addresses to match on. `KillTarget` returns how many tweens
// it ended.
TEST_F(TweenClock, KillByTargetEndsOnlyThatTargetsTweens) {
    int first = 0;
    int second = 0;
    const TweenHandle a = Float(10.0f, 1.0f, TweenTarget(&first, nullptr));
    const TweenHandle b = Float(10.0f, 1.0f, TweenTarget(&second, nullptr));
    EXPECT_EQ(list.KillTarget(&first, false), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenClock, TweenMadeInACallbackFirstRunsInTheNextFrame) {
    float chained = 0.0f;
    Float(1.0f, 0.25f).OnComplete([&] {
        list.Add(std::make_shared<TweenProperty<float>>(
                     nullptr, [&](float v) { chained = v; }, 4.0f, 1.0f))
            .SetEase(Ease::Linear);
    });
    // Completes the first tween and so adds the second during this very advance, which must not
    // move it yet. The next advance takes it a quarter of the way: 4 * 0.25 = 1, counted from 0 as
    // it has no getter.
    list.Advance(0.25f, 0.25f);
    EXPECT_EQ(chained, 0.0f);
    list.Advance(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(chained, 1.0f);
}

// `Advance` takes scaled time first and real time second. `SetUpdate(true)` makes a tween follow
// the second, so with 0 and 0.5 it gets half-way while the ordinary one stays put.
TEST_F(TweenClock, UnscaledTweensRunOnRealTime) {
    float real = 0.0f;
    Float(10.0f, 1.0f);
    list.Add(std::make_shared<TweenProperty<float>>([&] { return real; }, [&](float v) { real = v; }, 10.0f,
                                                    1.0f))
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    list.Advance(0.0f, 0.5f);  // paused game, real time goes on
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 5.0f);
}

TEST_F(TweenClock, GoneTargetEndsSilentlyWithoutTouchingIt) {
    struct Thing {
        float x = 0.0f;
    };
    auto thing = std::make_shared<Thing>();
    // The target's check holds a weak pointer, as a shared one would keep the object alive and the
    // target could never go.
    const std::weak_ptr<Thing> weak = thing;
    Thing* raw = thing.get();
    auto tween = std::make_shared<TweenProperty<float>>([raw] { return raw->x; },
                                                        [raw](float v) { raw->x = v; }, 10.0f, 1.0f,
                                                        TweenTarget(raw, [weak] { return !weak.expired(); }));
    int updates = 0;
    Logged(list.Add(tween), "tween").OnUpdate([&] { ++updates; });
    // Gives up the test's own reference, so the tween does not depend on it to keep running.
    tween.reset();
    Run(0.25f);
    thing.reset();  // freed: any further use of `raw` would be caught by the address sanitizer
    Run(1.0f);
    // Two steps ran before the object was freed; the eight after it add nothing.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(events.empty()) << "neither OnComplete nor OnKill runs";
    EXPECT_EQ(list.RunningCount(), 0);
}

// The first update throws, which ends that tween without OnComplete or OnKill. Four steps run but
// just one error is logged, so it is not called again, and the other tween on the list still
// reaches its half-way value.
TEST_F(TweenClock, FailingCallbackIsLoggedAndKillsOnlyItsTween) {
    logging::Capture log;
    float other = 0.0f;
    const TweenHandle failing =
        Logged(Float(10.0f, 1.0f), "failing").OnUpdate([] { throw std::runtime_error("no such bubble"); });
    list.Add(std::make_shared<TweenProperty<float>>([&] { return other; }, [&](float v) { other = v; }, 1.0f,
                                                    1.0f))
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(log.Contains("no such bubble", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(events.empty()) << "no callback runs after the failure";
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenClock, CallbacksMayKillTheirOwnTween) {
    // Declared ahead of the callback, which captures it by reference and first reads it during
    // `Run`, when the assignment below is done.
    TweenHandle self;
    int updates = 0;
    self = Logged(Float(10.0f, 1.0f), "self").OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Run(1.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"self kill"}));
}

}  // namespace
}  // namespace engine
