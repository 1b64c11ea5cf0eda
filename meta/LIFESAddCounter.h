#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Text;
}

// The life refill clock and its countdown. Lives come back one at a time, one per interval, also while
// the game is closed: the clock credits the time away when it starts, adds a life whenever an interval
// is over until the lives reach the cap, and shows the time left, "Full", or the time left of a period
// of unlimited lives. Every counter drives the progress store's one shared clock.
class LIFESAddCounter : public engine::Behaviour {
public:
    // The text on the same object.
    engine::Ref<engine::Text> text;
    // A full refill interval in seconds, from the store's copy of the settings when the counter starts.
    float TotalTimeForRestLife = 900.0f;
    // Counting down with the frame time; false makes the next frame credit the time since DateOfExit.
    bool startTimer = false;

    // Credits the time since DateOfExit; false when that restored every missing life.
    bool CheckPassedTime();
    // Advances the clock by `tick` seconds, adding the lives that come due.
    void TimeCount(float tick);
    void ResetTimer();

    // The fallback interval when the settings give none.
    static constexpr float kFallbackInterval = 960.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The step after each refilled life: the minutes setting alone, or the full interval without one.
    float RefillStep() const;
    void CatchUp(float step);
    void Idle();
    void ShowTime();
    static std::string UnlimitedText();
    std::string CountdownText() const;
    static void MarkCountedNow();

    // The frame in which the shared clock last advanced, so that two counters on screen do not run it
    // twice as fast.
    static inline int countedFrame = -1;
    static inline engine::StaticReset reset_{[] { countedFrame = -1; }};
};
