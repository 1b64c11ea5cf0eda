#pragma once

#include <functional>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

// What a routine waits for; made by the functions below and used with co_await.
class Wait {
public:
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, While, NextFixedStep, EndOfFrame };

    Wait(Kind kind, double seconds, std::function<bool()> condition)
        : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    const std::function<bool()>& condition() const { return condition_; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    double seconds_;
    std::function<bool()> condition_;
};

// Frame waits are checked in the routine pass after Update, first in the frame after the wait began:
// zero or tiny waits, and a condition that already holds, resume in the next frame.
// Game time: follows the time scale.
Wait WaitSeconds(float seconds);
// Unscaled time.
Wait WaitRealSeconds(float seconds);
Wait NextFrame();
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
// Resumes at the end of the next fixed step (after its physics and contacts); once per step.
Wait NextFixedStep();
// Resumes after this frame is drawn.
Wait EndOfFrame();

}  // namespace engine
