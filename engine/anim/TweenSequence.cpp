/*
 * Places tweens and callbacks on a timeline and moves a play head over it. The adding methods end
 * in Place or PlaceCallback, which store an item and stretch duration_ to cover it. Render splits
 * a time step into cycles, MoveHead walks the items of one cycle, and Visit shows a single item.
 * Callbacks can end the sequence midway, so each of these levels stops once it is no longer
 * active.
 */
#include "engine/anim/TweenSequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TweenSequence::TweenSequence() : Tween(0.0f) {}

bool TweenSequence::Append(std::shared_ptr<Tween> tween) {
    return Place(duration_, std::move(tween));
}

// Intervals and callbacks leave lastStart_ alone: after a 1 s tween at 0 and a 1 s interval, a
// joined tween still starts at 0.
bool TweenSequence::Join(std::shared_ptr<Tween> tween) {
    return Place(lastStart_, std::move(tween));
}

bool TweenSequence::Insert(float at, std::shared_ptr<Tween> tween) {
    return Place(at, std::move(tween));
}

bool TweenSequence::AppendInterval(float seconds) {
    if (!Open("an interval")) return false;
    duration_ += std::max(seconds, 0.0f);
    return true;
}

bool TweenSequence::AppendCallback(std::function<void()> callback) {
    return PlaceCallback(duration_, std::move(callback));
}

bool TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    return PlaceCallback(at, std::move(callback));
}

bool TweenSequence::Animates(const void* targetKey) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return item.tween && item.tween->Animates(targetKey); });
}

bool TweenSequence::Open(const char* what) const {
    if (IsActive() && position_ < 0.0f && clock_ == 0.0f) return true;
    LogWarning(std::string("A sequence that has started or ended takes no more: ") + what + " was not added");
    return false;
}

bool TweenSequence::Place(float at, std::shared_ptr<Tween> tween) {
    if (!Open("a tween")) return false;
    // A null tween makes this false, so the checks below never dereference null.
    const bool fresh = tween && tween->IsActive() && tween->position_ < 0.0f && tween->clock_ == 0.0f;
    if (!fresh || tween->nested_ || dynamic_cast<TweenSequence*>(tween.get()) != nullptr) {
        LogWarning("A sequence takes only tweens that have not run yet and belong to no sequence");
        return false;
    }
    if (tween->loops < 0) {
        LogWarning("An endless tween plays once inside a sequence");
        tween->loops = 1;
    }
    // Set only once nothing can refuse the tween any more. From here on TweenList::Runs rejects it
    // and the sequence alone drives it.
    tween->nested_ = true;
    const float start = std::max(at, 0.0f);
    const float span = tween->Span();
    items_.push_back({std::move(tween), {}, start, span});
    lastStart_ = start;
    // An item inside the timeline does not lengthen it: with duration 2, a 1 s tween at 0.5 ends
    // at 1.5 and the duration stays 2.
    duration_ = std::max(duration_, start + span);
    return true;
}

bool TweenSequence::PlaceCallback(float at, std::function<void()> callback) {
    // An empty callback is refused without a warning.
    if (!Open("a callback") || !callback) return false;
    const float start = std::max(at, 0.0f);
    items_.push_back({nullptr, std::move(callback), start, 0.0f});
    duration_ = std::max(duration_, start);
    return true;
}

// With duration 2 and yoyo, local 2.5 in cycle 1 is 0.5 into the cycle, so the head is at 1.5.
float TweenSequence::HeadAt(float local, int cycle) const {
    const float inCycle = std::clamp(local - static_cast<float>(cycle) * duration_, 0.0f, duration_);
    return Backwards(cycle) ? duration_ - inCycle : inCycle;
}

void TweenSequence::Render(float from, float to) {
    // A sequence runs forward in time; several cycles may pass in one step.
    const int first = from < 0.0f ? 0 : CycleAt(from);
    const int last = CycleAt(to);
    // A negative `from` means nothing was shown yet; -1 lies before every item, so those at moment
    // 0 count as passed.
    float head = from < 0.0f ? -1.0f : HeadAt(from, first);
    for (int cycle = first; cycle <= last && IsActive(); ++cycle) {
        if (cycle != first) {
            // With duration 2, a step from 1.5 to 2.5 plays 1.5 to 2, then rewinds and plays -1 to
            // 0.5. Yoyo skips the rewind and plays 3 down to 1.5.
            if (loopType != TweenLoop::Yoyo) ShowStart();
            // Just outside the cycle, so that items on its first moment are shown too.
            head = Backwards(cycle) ? duration_ + 1.0f : -1.0f;
        }
        const float end = Backwards(cycle) ? 0.0f : duration_;
        MoveHead(head, cycle == last ? HeadAt(to, cycle) : end);
    }
}

void TweenSequence::ShowStart() {
    // Goes in reverse so that, where several tweens change one value, the start of the one added
    // first is written last and remains.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->tween) item->tween->Rewind();
    }
}

void TweenSequence::MoveHead(float from, float to) {
    if (to >= from) {
        for (Item& item : items_) {
            if (!Visit(item, from, to)) return;
        }
    } else {
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (!Visit(*item, from, to)) return;
        }
    }
}

bool TweenSequence::Visit(Item& item, float from, float to) {
    const float end = item.start + item.span;
    const bool forward = to >= from;
    // The strict comparison with `from` keeps an item without length from being visited twice: a
    // callback at 2 runs in the step 1.5 to 2 but not in 2 to 2.5.
    const bool passed = forward ? from < end && to >= item.start : to <= end && from > item.start;
    if (!passed) return true;
    if (item.callback) return !forward || Fire(item.callback);
    // A step far past the item still lands on its exact end: start 1, span 0.5 and to = 3 give
    // 0.5.
    item.tween->GoTo(std::clamp(to - item.start, 0.0f, item.span));
    return IsActive();
}

// Held tweens are run by no list, so their end has to be passed on from here.
void TweenSequence::Ended(bool quietly) {
    for (Item& item : items_) {
        if (item.tween) item.tween->End(quietly);
    }
}

}  // namespace engine
