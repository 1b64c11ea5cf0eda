/*
 * Turns elapsed time into lives. While the clock is off and lives are missing, Update has
 * CheckPassedTime credit the gap since InitScript::DateOfExit; once it runs, TimeCount takes the
 * frame time off InitScript::RestLifeTimer, and DateOfExit is moved to the present so that the
 * same seconds are not credited twice. Timer, lives and exit moment are held by InitScript and
 * shared by the counters, while startTimer belongs to one counter. Start has to work out the
 * refill interval before Update first uses it.
 */
#include "meta/LIFESAddCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/InitScript.h"

namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;
// An interval counts as over once less than this is left of it.
constexpr float kRefillAt = 1.0f;

std::string TwoDigits(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", a, b);
    return text;
}

std::string TwoDigits(int a, int b, int c) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", a, b, c);
    return text;
}

// The moment time away is counted from: a stored text that is empty, the zero date-time or no
// date-time at all means no time away.
engine::DateTime ExitMoment(engine::DateTime now) {
    const std::string& stored = InitScript::DateOfExit;
    std::optional<engine::DateTime> exit = engine::DateTime::TryParse(stored);
    if (!stored.empty() && !exit)
        engine::LogWarning("The time of exit \"" + stored + "\" is not a date-time; no time away is counted");
    // Recording the present moment here leaves later reads a usable text, so the warning is not
    // repeated for the same bad value.
    if (!exit || *exit == engine::DateTime()) {
        InitScript::DateOfExit = now.ToString();
        return now;
    }
    return *exit;
}

}  // namespace

void LIFESAddCounter::OnEnable() {
    startTimer = false;
}

void LIFESAddCounter::Start() {
    text = GetComponent<engine::Text>();
    const InitScript* store = InitScript::Instance.Get();
    if (!store) {
        engine::LogError("The life counter on " + gameObject()->name() +
                         " has no progress store to count for");
        return;
    }
    TotalTimeForRestLife = store->TotalTimeForRestLifeHours * kSecondsPerHour +
                           store->TotalTimeForRestLifeMin * kSecondsPerMinute +
                           store->TotalTimeForRestLifeSec;
    // A zero interval would make a life due on every TimeCount call, since a countdown restarted
    // from 0 is over at once.
    if (TotalTimeForRestLife <= 0.0f) {
        engine::LogError("The settings give a life refill interval of " +
                         std::to_string(TotalTimeForRestLife) + " s; " + std::to_string(kFallbackInterval) +
                         " s is used");
        TotalTimeForRestLife = kFallbackInterval;
    }
}

void LIFESAddCounter::Update() {
    if (!InitScript::Instance) return;
    if (!startTimer) {
        InitScript::DateOfRestLife = engine::Clock::Now();
        // CheckPassedTime runs only while lives are missing. If the gap restored them all it
        // returns false, and the clock stays off.
        if (InitScript::Lifes < InitScript::CapOfLife && CheckPassedTime()) startTimer = true;
    }
    if (startTimer && countedFrame != engine::Time::frameCount()) {
        countedFrame = engine::Time::frameCount();
        TimeCount(engine::Time::deltaTime());
        MarkCountedNow();
    }
    if (gameObject()->activeInHierarchy()) ShowTime();
}

// Time that the running clock has counted is not time away: a counter enabled later credits only
// what came after it.
void LIFESAddCounter::MarkCountedNow() {
    InitScript::DateOfExit = engine::Clock::Now().ToString();
}

// The gap is measured first and DateOfExit stamped afterwards; the other order would make the gap
// zero. With a 900 s interval and 3 lives missing, up to 2700 s go through TimeCount, while a
// longer gap restores the lives in one go and clears the countdown.
bool LIFESAddCounter::CheckPassedTime() {
    const engine::DateTime now = engine::Clock::Now();
    // A clock set back gives no time away, never a countdown longer than an interval.
    const float elapsed = std::max(0.0f, static_cast<float>((now - ExitMoment(now)).TotalSeconds()));
    const int missing = InitScript::CapOfLife - InitScript::Lifes;
    engine::Log("<color=#00ff00>Time " + std::to_string(static_cast<long long>(elapsed)) +
                "</color> missing lives " + std::to_string(missing));
    MarkCountedNow();
    if (elapsed <= TotalTimeForRestLife * static_cast<float>(missing)) {
        TimeCount(elapsed);
        return true;
    }
    if (InitScript* store = InitScript::Instance.Get()) store->RestoreLifes();
    InitScript::RestLifeTimer = 0.0f;
    startTimer = false;
    return false;
}

// Takes `tick` off the shared countdown, starting a full interval first if none is running. With
// 300 s left, a tick of 800 and a step of 900, the countdown falls to -500, one life is added and
// 400 s remain until the next.
void LIFESAddCounter::TimeCount(float tick) {
    if (InitScript::Lifes >= InitScript::CapOfLife) {
        Idle();
        return;
    }
    float& left = InitScript::RestLifeTimer;
    if (left <= 0.0f) left = TotalTimeForRestLife;
    left -= tick;
    if (left > kRefillAt) return;
    if (InitScript* store = InitScript::Instance.Get()) store->AddLife(1);
    const float step = RefillStep();
    if (-left > step) {
        CatchUp(step);
    } else if (InitScript::Lifes < InitScript::CapOfLife) {
        left += step;
    }
    engine::Log("222  Reset timer: " + std::to_string(left));
    if (InitScript::Lifes >= InitScript::CapOfLife) Idle();
}

// At the cap the clock stops, and what was left of the interval goes: the next spend from a full
// count starts a fresh interval, not one that is already over.
void LIFESAddCounter::Idle() {
    startTimer = false;
    InitScript::RestLifeTimer = 0.0f;
}

// Whole steps overdue each bring one more life, never past the cap.
void LIFESAddCounter::CatchUp(float step) {
    const long long overdue = static_cast<long long>(-InitScript::RestLifeTimer);
    // The divisor is at least 1, as a step under one second truncates to 0. With 2000 s overdue
    // and a step of 900 this gives 2 steps, of which only as many as there is room for become
    // lives.
    const long long steps = overdue / std::max(1LL, static_cast<long long>(step));
    const long long room = std::max(0, InitScript::CapOfLife - InitScript::Lifes);
    const int lives = static_cast<int>(std::min(steps, room));
    if (lives > 0) {
        if (InitScript* store = InitScript::Instance.Get()) store->AddLife(lives);
    }
    InitScript::RestLifeTimer += static_cast<float>(steps) * step;
}

float LIFESAddCounter::RefillStep() const {
    const InitScript* store = InitScript::Instance.Get();
    const float minutes = store ? store->TotalTimeForRestLifeMin * kSecondsPerMinute : 0.0f;
    return minutes > 0.0f ? minutes : TotalTimeForRestLife;
}

void LIFESAddCounter::ResetTimer() {
    InitScript::RestLifeTimer = TotalTimeForRestLife;
}

void LIFESAddCounter::ShowTime() {
    engine::Text* label = text.Get();
    if (!label) return;
    if (InitScript::IsUnlimitedLife()) {
        label->SetText(UnlimitedText());
        label->SetEnabled(true);
    } else if (InitScript::Lifes < InitScript::CapOfLife) {
        label->SetText(CountdownText());
        label->SetEnabled(true);
        InitScript::timeForReps = label->text();
    } else {
        label->SetText("Full");
    }
}

// 3725 s splits into 1 h, 2 min and 5 s, shown as "01:02:05".
std::string LIFESAddCounter::UnlimitedText() {
    const int seconds = InitScript::UnlimitedLifeSeconds();
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    return TwoDigits(hours, minutes, seconds - hours * 3600 - minutes * 60);
}

// The hours setting, not the time left, picks the form: without hours 125.9 s reads "02:05", with
// them "00:02:05". The timer can be below zero, which is shown as zero.
std::string LIFESAddCounter::CountdownText() const {
    const InitScript* store = InitScript::Instance.Get();
    const float t = std::max(0.0f, InitScript::RestLifeTimer);
    if (!store || store->TotalTimeForRestLifeHours <= 0.0f) {
        const float minutes = std::floor(t / kSecondsPerMinute);
        return TwoDigits(static_cast<int>(minutes),
                         static_cast<int>(std::floor(t - minutes * kSecondsPerMinute)));
    }
    const float hours = std::floor(t / kSecondsPerHour);
    const float minutes = std::floor((t - hours * kSecondsPerHour) / kSecondsPerMinute);
    return TwoDigits(static_cast<int>(hours), static_cast<int>(minutes),
                     static_cast<int>(std::floor(t - hours * kSecondsPerHour - minutes * kSecondsPerMinute)));
}

// Pausing stamps the moment of leaving; returning stops the clock, so that the next Update goes
// through CheckPassedTime and credits the pause if lives are missing.
void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused) {
        InitScript::DateOfExit = engine::Clock::Now().ToString();
    } else {
        startTimer = false;
    }
}

void LIFESAddCounter::OnApplicationQuit() {
    InitScript::DateOfExit = engine::Clock::Now().ToString();
}
