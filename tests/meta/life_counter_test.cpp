/*
 * Checks how lives refill over time, both while the game runs and while it was away. Stored writes
 * what the last session left, OpenAfter moves the clock and creates the store and then a counter,
 * and the tests read the lives, the time left and the label. Two kinds of time are kept apart:
 * Advance moves the clock that the time away is measured by, while StepSeconds runs frames that
 * count the timer down. The store's static values are shared by the counters on screen.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "field/LevelEditorBase.h"
#include "meta/LIFESAddCounter.h"
#include "tests/meta/StoreTest.h"

namespace {

using engine::Prefs;

// A returning player: the lives, the clock's time left and the moment of the last exit as stored,
// then the game opened again `awaySeconds` later with a life counter on screen.
class LifeCounterTest : public StoreTest {
protected:
    // The exit moment is the clock's present time, so this has to run before the clock is
    // advanced; the difference between the two becomes the time away.
    void Stored(int lifes, float restLifeTimer) {
        Prefs::SetInt("Lauched", 1);
        Prefs::SetInt("Lifes", lifes);
        Prefs::SetFloat("RestLifeTimer", restLifeTimer);
        Prefs::SetString("DateOfExit", now.ToString());
    }

    // The store and the counter made, and their first frame run with no frame time of its own, so that
    // only the time away shows.
    LIFESAddCounter* OpenAfter(double awaySeconds) {
        // A negative value sets the clock back. The clock must move before the store and counter
        // exist, since they compare it with the stored exit when they start.
        Advance(awaySeconds);
        MakeStore();
        LIFESAddCounter* counter = MakeCounter("Lifes counter");
        StepFrames(1, 0.0f);
        return counter;
    }

    LIFESAddCounter* MakeCounter(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Points to the newest counter's text only; a test with two counters has to keep the first
        // pointer itself.
        label = object->AddComponent<engine::Text>();
        return object->AddComponent<LIFESAddCounter>();
    }

    engine::Text* label = nullptr;
};

TEST_F(LifeCounterTest, TimeAwayIsTakenOffTheCountdown) {
    Stored(4, 10.0f);
    OpenAfter(5.0);
    EXPECT_EQ(label->text(), "00:05");
    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_EQ(InitScript::timeForReps, "00:05") << "other screens copy the countdown";
    // Takes the remaining 5 s down to about 0.9 s, and a life is granted once less than a second
    // is left.
    StepSeconds(4.1f);
    EXPECT_EQ(InitScript::Lifes, 5) << "the life comes once under a second is left";
    EXPECT_EQ(label->text(), "Full");
    EXPECT_EQ(Prefs::GetInt("Lifes"), 5);
}

TEST_F(LifeCounterTest, TimeAwayLongerThanEveryMissingLifeFillsTheLivesAtOnce) {
    // The three missing lives fall due after 500, 1460 and 2420 s, all well within the 4000 s
    // away, so nothing is left to count.
    Stored(2, 500.0f);
    LIFESAddCounter* counter = OpenAfter(4000.0);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 5);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 0.0f);
    EXPECT_FALSE(counter->startTimer);
    EXPECT_EQ(label->text(), "Full");
}

TEST_F(LifeCounterTest, OverdueIntervalsAreCaughtUpWithoutPassingTheCap) {
    struct Case {
        int lifes;
        float restLifeTimer;
        double away;
        int after;
    };
    // The shipped interval is 960 s, and so is the step after each life.
    const std::vector<Case> cases = {
        {2, 960.0f, 2000.0, 4},
        {3, 100.0f, 1500.0, 5},
        {1, 0.0f, 958.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lifes) + " lives, away " + std::to_string(c.away));
        Stored(c.lifes, c.restLifeTimer);
        OpenAfter(c.away);
        EXPECT_EQ(InitScript::Lifes, c.after);
        EXPECT_GT(InitScript::RestLifeTimer, -1.0f);
        EXPECT_LE(InitScript::RestLifeTimer, 960.0f);
        Restart();
    }
}

TEST_F(LifeCounterTest, AClockSetBackGainsNothingAndNeverCountsPastAnInterval) {
    // The 200 s left must come out unchanged as 03:20; a day subtracted from the time away would
    // otherwise lengthen the wait.
    Stored(3, 200.0f);
    OpenAfter(-86400.0);
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_EQ(label->text(), "03:20");
    Restart();
    Stored(3, 0.0f);
    OpenAfter(-3600.0);
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 960.0f) << "a fresh interval, no longer";
}

TEST_F(LifeCounterTest, TheTextShowsHoursWhenTheIntervalHasThem) {
    // 3725 s are 1 hour, 2 minutes and 5 seconds. The hours setting is changed before the
    // counter's first frame, as the counter works out its interval there.
    Stored(1, 3725.0f);
    MakeStore()->TotalTimeForRestLifeHours = 1.0f;
    MakeCounter("Lifes counter");
    StepFrames(1, 0.0f);
    EXPECT_EQ(label->text(), "01:02:05");
}

TEST_F(LifeCounterTest, UnlimitedLivesShowTheirTimeLeftWhateverTheLives) {
    for (int lifes : {1, 5}) {
        SCOPED_TRACE(lifes);
        Stored(lifes, 300.0f);
        // 7265 s are 2 hours, 1 minute and 5 seconds. Five lives would normally read Full and one
        // life would show the 300 s, so neither may win over the unlimited time.
        Prefs::SetString("UnlimitedLife", now.AddSeconds(7265.0).ToString());
        OpenAfter(0.0);
        EXPECT_EQ(label->text(), "02:01:05");
        Restart();
    }
}

TEST_F(LifeCounterTest, LivesOverTheCapShowFullAndLeaveTheClockIdle) {
    // Six lives are one more than the cap: they must be neither cut back to 5 nor added to.
    Stored(6, 0.0f);
    LIFESAddCounter* counter = OpenAfter(100.0);
    StepSeconds(2.0f);
    EXPECT_EQ(label->text(), "Full");
    EXPECT_FALSE(counter->startTimer);
    EXPECT_EQ(InitScript::Lifes, 6);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 0.0f);
}

TEST_F(LifeCounterTest, TwoCountersOnScreenRunTheClockOnce) {
    Stored(4, 100.0f);
    OpenAfter(0.0);
    engine::Text* first = label;
    MakeCounter("Life shop counter");
    StepSeconds(10.0f);
    // With both counters ticking the shared timer, 10 s would cost 20 and leave 80.
    EXPECT_NEAR(InitScript::RestLifeTimer, 90.0f, 0.1f);
    EXPECT_EQ(first->text(), label->text());
}

TEST_F(LifeCounterTest, ACounterEnabledLaterCreditsNoTimeTheClockAlreadyCounted) {
    Stored(4, 100.0f);
    LIFESAddCounter* counter = OpenAfter(0.0);
    // Clock and frames move together here, as in real play. After 30 s the timer stands near 70;
    // crediting the same stretch again on enabling would bring it to about 40.
    for (int second = 0; second < 30; ++second) {
        Advance(1.0);
        StepSeconds(1.0f);
    }
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    StepFrames(1, 0.0f);
    EXPECT_NEAR(InitScript::RestLifeTimer, 70.0f, 1.1f);
}

TEST_F(LifeCounterTest, PauseAndResumeCreditTheTimeInTheBackground) {
    Stored(4, 100.0f);
    OpenAfter(0.0);
    engine::Engine::NotifyApplicationPause(true);
    // Only the clock moves while paused and the frame after resuming has no length, so the drop
    // from 100 to 60 comes from the time in the background alone.
    Advance(40.0);
    engine::Engine::NotifyApplicationPause(false);
    StepFrames(1, 0.0f);
    EXPECT_NEAR(InitScript::RestLifeTimer, 60.0f, 0.01f);
}

TEST_F(LifeCounterTest, IntervalSettingsOfZeroFallBack) {
    struct Case {
        const char* name;
        float hours, minutes, seconds;
        float interval;
        bool error;
    };
    const std::vector<Case> cases = {
        {"no minutes: the step is the full interval", 0.0f, 0.0f, 30.0f, 30.0f, false},
        {"no interval at all", 0.0f, 0.0f, 0.0f, LIFESAddCounter::kFallbackInterval, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stored(3, 0.0f);
        // The settings are replaced before the counter runs its first frame, because that frame
        // works out the interval and reports a missing one.
        InitScript* store = MakeStore();
        store->TotalTimeForRestLifeHours = c.hours;
        store->TotalTimeForRestLifeMin = c.minutes;
        store->TotalTimeForRestLifeSec = c.seconds;
        LIFESAddCounter* counter = MakeCounter("Lifes counter");
        engine::logging::Capture log;
        StepFrames(1, 0.0f);
        EXPECT_FLOAT_EQ(counter->TotalTimeForRestLife, c.interval);
        EXPECT_EQ(log.Contains("life refill interval", engine::LogLevel::Error), c.error);
        StepSeconds(c.interval);
        EXPECT_EQ(InitScript::Lifes, 4) << "one life per interval, not one a frame";
        // The life comes with just under a second left and a new interval is added on top, so
        // almost a full interval must remain. A step of zero would instead grant lives frame after
        // frame up to the cap.
        EXPECT_GT(InitScript::RestLifeTimer, c.interval - 1.5f);
        Restart();
    }
}

TEST_F(LifeCounterTest, AStoredExitThatIsNoDateTimeCountsNoTimeAway) {
    Stored(4, 100.0f);
    // Replaces the valid moment written by Stored, so it has to come after that call.
    Prefs::SetString("DateOfExit", "yesterday");
    engine::logging::Capture log;
    OpenAfter(0.0);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 100.0f);
    EXPECT_TRUE(log.Contains("\"yesterday\" is not a date-time", engine::LogLevel::Warning));
}

}  // namespace
