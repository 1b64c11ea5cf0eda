#pragma once

#include <functional>
#include <memory>

#include "engine/anim/TweenHandle.h"

namespace engine {

class TweenSequence;

// The handle of a sequence (see TweenSequence): a weak handle like TweenHandle, with the calls that
// build the timeline. Build it in the frame it is made, before it starts.
//
//     Tweens::Sequence()
//         .Append(Tweens::Scale(star, 1.0f, 0.6f).SetEase(Ease::OutBack))
//         .Append(Tweens::Move(star, target, 0.6f).SetEase(Ease::Linear))
//         .Join(Tweens::Scale(star, 0.4f, 0.6f).SetEase(Ease::Linear))
//         .OnComplete([] { ... });
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<TweenSequence>& sequence);

    // After everything added so far.
    Sequence Append(const TweenHandle& tween) const;
    // At the same moment as the tween added last.
    Sequence Join(const TweenHandle& tween) const;
    // At `at` seconds from the start of the sequence.
    Sequence Insert(float at, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;

private:
    template <class Change>
    Sequence With(Change change) const;
};

}  // namespace engine
