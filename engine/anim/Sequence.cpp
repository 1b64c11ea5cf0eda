/*
 * Builds a sequence's timeline through a weak handle. Each call locks the sequence, applies one
 * change to it and returns a copy of the handle, so calls chain on the same sequence.
 */
#include "engine/anim/Sequence.h"

#include <utility>

#include "engine/anim/TweenSequence.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<TweenSequence>& sequence)
    : TweenHandle(std::weak_ptr<Tween>(std::static_pointer_cast<Tween>(sequence))) {}

template <class Change>
Sequence Sequence::With(Change change) const {
    // The cast holds because a non-empty handle is made from a TweenSequence. Once the sequence is
    // gone, the change is skipped.
    if (auto tween = Lock()) change(static_cast<TweenSequence&>(*tween));
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    return With([&](TweenSequence& s) { s.Append(tween.Lock()); });
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    return With([&](TweenSequence& s) { s.Join(tween.Lock()); });
}

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    return With([&](TweenSequence& s) { s.Insert(at, tween.Lock()); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return With([&](TweenSequence& s) { s.AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Moving out of the captured parameter is fine, as With runs the change at most once.
    return With([&](TweenSequence& s) { s.AppendCallback(std::move(callback)); });
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    return With([&](TweenSequence& s) { s.InsertCallback(at, std::move(callback)); });
}

}  // namespace engine
