/*
 * Moves a tween along its timeline and decides when it ends. Advance and Kill go through GoTo,
 * which shows one moment and runs the callbacks, and then through End, which takes effect once.
 * Any callback may kill the tween or destroy its target, so ended_ is checked again after each
 * one.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Tween::Tween(float duration, TweenTarget target) : duration_(duration), target_(std::move(target)) {}

float Tween::CyclesLength() const {
    if (duration_ <= 0.0f) return 0.0f;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(std::max(loops, 1));
}

float Tween::Span() const {
    return std::max(delay, 0.0f) + CyclesLength();
}

int Tween::CycleAt(float local) const {
    if (local <= 0.0f || duration_ <= 0.0f) return 0;
    // With duration 2, local 4 gives ceil(2) - 1 = cycle 1, so ProgressAt shows that cycle's end
    // (fraction 1), not the start of the next.
    const int cycle = static_cast<int>(std::ceil(local / duration_)) - 1;
    return loops < 0 ? cycle : std::min(cycle, std::max(loops, 1) - 1);
}

Tween::Progress Tween::ProgressAt(float local) const {
    if (duration_ <= 0.0f) return {1.0f, 0};
    const int cycle = CycleAt(local);
    float fraction = std::clamp((local - static_cast<float>(cycle) * duration_) / duration_, 0.0f, 1.0f);
    if (loopType == TweenLoop::Yoyo && cycle % 2 == 1) fraction = 1.0f - fraction;
    return {EaseValue(ease, fraction), loopType == TweenLoop::Incremental ? cycle : 0};
}

void Tween::Advance(float dt) {
    if (ended_) return;
    Guarded([&] {
        clock_ += std::max(dt, 0.0f);
        GoTo(clock_);
        // GoTo only marks the end, so that a sequence can still move a finished tween backwards;
        // on its own clock the tween ends here.
        if (!ended_ && reachedEnd_) End(false);
    });
}

void Tween::Kill(bool complete) {
    if (ended_ || !CheckTarget()) return;
    Guarded([&] {
        if (complete) {
            const float local = std::max(position_ - std::max(delay, 0.0f), 0.0f);
            // Delay 1, duration 2, endless, at time 6: local 5 lies in cycle 2, so the end is 6
            // and the jump goes to 7.
            const float end = loops < 0 ? static_cast<float>(CycleAt(local) + 1) * duration_ : CyclesLength();
            GoTo(std::max(delay, 0.0f) + std::max(end, 0.0f));
        }
        End(false);
    });
}

template <class Step>
void Tween::Guarded(Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        LogError(std::string("A tween stopped after its callback failed: ") + e.what());
        // Quietly, so onKill does not run; if onKill itself threw, the tween has already ended and
        // this does nothing.
        End(true);
    } catch (...) {
        LogError("A tween stopped after its callback failed");
        End(true);
    }
}

void Tween::GoTo(float time) {
    if (ended_ || !CheckTarget()) return;
    const float wait = std::max(delay, 0.0f);
    const float length = CyclesLength();
    const bool forward = time >= position_;
    const float from = position_ < wait ? -1.0f : std::min(position_ - wait, length);
    position_ = time;
    if (time < wait) {
        // Moved back into the delay (inside a sequence going backwards): show the start.
        if (started_ && !forward) ShowStart();
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    const float local = std::min(time - wait, length);
    Render(from, local);
    if (ended_ || !Fire(onUpdate)) return;
    if (!forward) {
        // Going back re-arms onComplete for the next arrival at the end.
        reachedEnd_ = false;
    } else if (local >= length && !reachedEnd_) {
        reachedEnd_ = true;
        Fire(onComplete);
    }
}

void Tween::Rewind() {
    if (ended_) return;
    if (started_) ShowStart();
    // The next Render comes from -1 again, but started_ stays set, so Begin does not read the
    // start values a second time.
    position_ = -1.0f;
    reachedEnd_ = false;
}

void Tween::End(bool quietly) {
    if (ended_) return;
    ended_ = true;
    Ended(quietly);
    if (!quietly && onKill) {
        const auto callback = onKill;
        callback();
    }
}

bool Tween::CheckTarget() {
    if (target_.Alive()) return true;
    End(true);
    return false;
}

bool Tween::Fire(const std::function<void()>& callback) {
    if (callback) {
        // A copy, so that the callback may replace itself while it runs.
        const auto call = callback;
        call();
    }
    return !ended_ && CheckTarget();
}

}  // namespace engine
