/*
 * Forwards calls on a handle to its tween for as long as that tween is active. The setters go
 * through With, which locks the tween, changes its fields and returns a copy of the handle, so a
 * chain of calls carries on even when the tween has ended. Kill and IsActive use the same Lock.
 */
#include "engine/anim/TweenHandle.h"

#include <utility>

#include "engine/anim/Tween.h"

namespace engine {

std::shared_ptr<Tween> TweenHandle::Lock() const {
    auto tween = tween_.lock();
    // A live pointer is not enough, because a list can still own a tween that has ended.
    return tween && tween->IsActive() ? tween : nullptr;
}

template <class Change>
TweenHandle TweenHandle::With(Change change) const {
    if (auto tween = Lock()) change(*tween);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return With([&](Tween& t) { t.ease = ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return With([&](Tween& t) { t.delay = seconds; });
}

TweenHandle TweenHandle::SetLoops(int count, TweenLoop type) const {
    return With([&](Tween& t) {
        t.loops = count;
        t.loopType = type;
    });
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    return With([&](Tween& t) { t.unscaled = unscaled; });
}

// Assigns the callback, so a second call replaces the first one.
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    return With([&](Tween& t) { t.onUpdate = std::move(callback); });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    return With([&](Tween& t) { t.onComplete = std::move(callback); });
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    return With([&](Tween& t) { t.onKill = std::move(callback); });
}

void TweenHandle::Kill(bool complete) const {
    if (auto tween = Lock()) tween->Kill(complete);
}

bool TweenHandle::IsActive() const {
    return Lock() != nullptr;
}

}  // namespace engine
