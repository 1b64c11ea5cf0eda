#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenLoop.h"

namespace engine {

class Tween;

// What every tween call returns: a weak handle to the tween. It stays safe to use after the tween
// ended (completed, killed, or its target gone); calls on an ended tween do nothing. Settings are
// meant for a tween that has not started yet; a tween held by a sequence takes its delay and loops
// before it is added.
//
//     Tweens::Move(ball, target, 0.3f).SetEase(Ease::Linear).OnComplete([ball] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // `count` cycles; -1 (any negative count) loops without end.
    TweenHandle SetLoops(int count, TweenLoop type = TweenLoop::Restart) const;
    // On real time (unaffected by the time scale) when `unscaled`, else on game time.
    TweenHandle SetUpdate(bool unscaled) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    // Ends the tween; with `complete` it jumps to its end first, running OnComplete.
    void Kill(bool complete = false) const;
    // Not yet ended.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // The tween itself while it has not ended, else null.
    std::shared_ptr<Tween> Lock() const;

private:
    template <class Change>
    TweenHandle With(Change change) const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
