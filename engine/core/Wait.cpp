/*
 * Suspending on a wait copies its kind and condition, and for timed waits a deadline, into the
 * routine's RoutineState, along with the handle that was suspended; the functions below only build
 * Wait values.
 */
#include "engine/core/Wait.h"

#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {

void Wait::await_suspend(Routine::Handle waiting) {
    detail::RoutineState* state = waiting.promise().state;
    if (!state) return;
    state->current = waiting;
    state->waitKind = kind_;
    state->frameStamp = Time::frameCount();
    // The deadline counts from the suspension, not from when the Wait was made: suspending at 10.0
    // for 2.5 seconds gives 12.5.
    if (kind_ == Kind::Seconds) state->until = Time::timeAsDouble() + seconds_;
    if (kind_ == Kind::RealSeconds) state->until = Time::unscaledTimeAsDouble() + seconds_;
    state->condition = condition_;
}

Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds, nullptr);
}
Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds, nullptr);
}
Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame, 0.0, nullptr);
}
Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0.0, std::move(condition));
}
Wait WaitWhile(std::function<bool()> condition) {
    return Wait(Wait::Kind::While, 0.0, std::move(condition));
}
Wait NextFixedStep() {
    return Wait(Wait::Kind::NextFixedStep, 0.0, nullptr);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame, 0.0, nullptr);
}

}  // namespace engine
