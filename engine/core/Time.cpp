/*
 * Advances all clocks once per frame in BeginFrame, then lets the fixed clock catch up with the
 * game clock one step at a time through EnterNextFixedStep and LeaveFixedStep. Between those two
 * calls the game time and delta readings switch to the fixed clock. All of it is one shared struct
 * that a static reset restores to its defaults.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// Lets a fixed step fall due despite the rounding of the sums of frame times.
constexpr double kStepTolerance = 1e-9;

// The running sums are doubles, so that short frame times are not lost once the totals grow large;
// the float getters narrow them only on reading.
struct Clocks {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float unscaledDeltaTime = 0.0f;
    float deltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clocks g_clocks;
StaticReset g_reset([] { g_clocks = Clocks{}; });

// Zero is refused along with negative and non-finite values: a fixed step of zero would never
// bring the fixed clock past the game clock, and steps would stay due forever.
bool IsUsable(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f;
}

}  // namespace

float Time::deltaTime() {
    return g_clocks.inFixedStep ? g_clocks.fixedDeltaTime : g_clocks.deltaTime;
}
float Time::unscaledDeltaTime() {
    return g_clocks.unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return g_clocks.inFixedStep ? g_clocks.fixedTime : g_clocks.time;
}
float Time::unscaledTime() {
    return static_cast<float>(g_clocks.unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return g_clocks.unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(g_clocks.realtime);
}
float Time::fixedDeltaTime() {
    return g_clocks.fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(g_clocks.fixedTime);
}
float Time::timeScale() {
    return g_clocks.timeScale;
}
int Time::frameCount() {
    return g_clocks.frameCount;
}
float Time::maximumDeltaTime() {
    return g_clocks.maximumDeltaTime;
}
bool Time::inFixedStep() {
    return g_clocks.inFixedStep;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!IsUsable(seconds)) {
        LogError("Time: a fixed step of " + std::to_string(seconds) + " s is not usable; it stays " +
                 std::to_string(g_clocks.fixedDeltaTime) + " s");
        return;
    }
    g_clocks.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Unlike the other setters, which keep their old value, a bad scale stops game time.
    if (!std::isfinite(scale) || scale < 0.0f) {
        LogError("Time: a time scale of " + std::to_string(scale) + " is not usable; it becomes 0");
        scale = 0.0f;
    }
    g_clocks.timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!IsUsable(seconds)) {
        LogError("Time: a maximum frame time of " + std::to_string(seconds) + " s is not usable");
        return;
    }
    g_clocks.maximumDeltaTime = seconds;
}

void Time::BeginFrame(float unscaledDeltaTime) {
    // A negative or non-finite frame time counts as 0, so no clock runs backwards or turns into
    // not-a-number.
    const float frame = std::isfinite(unscaledDeltaTime) ? std::max(unscaledDeltaTime, 0.0f) : 0.0f;
    g_clocks.unscaledDeltaTime = frame;
    g_clocks.unscaledTime += frame;
    g_clocks.realtime += frame;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 with the default cap moves game
    // time by about 0.667 s, while the unscaled clocks take the full 0.5 s.
    g_clocks.deltaTime = std::min(frame, g_clocks.maximumDeltaTime) * g_clocks.timeScale;
    g_clocks.time += g_clocks.deltaTime;
    ++g_clocks.frameCount;
}

bool Time::EnterNextFixedStep() {
    // With game time at 0.05 and a step of 0.02, steps start at 0.02 and 0.04; the next, 0.06, is
    // not yet due. The remaining 0.01 s stays as the gap between the clocks and counts towards the
    // next frame's steps.
    const double next = g_clocks.fixedTime + g_clocks.fixedDeltaTime;
    if (next > g_clocks.time + kStepTolerance) return false;
    g_clocks.fixedTime = next;
    g_clocks.inFixedStep = true;
    return true;
}

void Time::LeaveFixedStep() {
    g_clocks.inFixedStep = false;
}

}  // namespace engine
