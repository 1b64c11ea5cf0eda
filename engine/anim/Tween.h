#pragma once

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenLoop.h"
#include "engine/anim/TweenTarget.h"

namespace engine {

class TweenSequence;

// The timeline of one animation: a delay, then `loops` cycles of `Duration()` seconds each (a
// negative count loops without end). A derived class says what a moment of the timeline looks like:
// a property tween sets a value, a sequence moves the tweens it holds.
//
// A tween runs either on its own clock (`Advance`, called by the tween list every frame) or inside a
// sequence, which moves it to its moments. Callbacks: `onUpdate` after every moment shown,
// `onComplete` when the last cycle ends, `onKill` when the tween ends for good (after completing or
// when killed). A tween whose target is gone ends silently: no value is set and no callback runs.
class Tween {
public:
    // The ease a tween gets unless it is told otherwise.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    explicit Tween(float duration, TweenTarget target = {});
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, given before the tween starts. A duration of 0 or less ends at the first moment shown,
    // on the end value, with one cycle whatever the loop count.
    float delay = 0.0f;
    int loops = 1;
    TweenLoop loopType = TweenLoop::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;  // runs on real time instead of game time
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    float Duration() const { return duration_; }
    // From the start to the end of the last cycle, delay included; infinite for endless loops.
    float Span() const;
    bool IsActive() const { return !ended_; }
    bool HasStarted() const { return started_; }
    // Held by a sequence, which drives it; the tween list leaves it alone.
    bool IsNested() const { return nested_; }
    // Whether this tween (or, for a sequence, a tween it holds) animates the target with this key.
    virtual bool Animates(const void* targetKey) const { return target_.Is(targetKey) && target_.Alive(); }

    // Runs this tween on its own clock: `dt` seconds further. It ends after its last cycle.
    void Advance(float dt);
    // Ends the tween. With `complete` it first jumps to its end (for endless loops, the end of the
    // running cycle), setting the end value and running onComplete. onKill runs in both cases, unless
    // the target is gone: then it ends silently, as it would at its next step.
    void Kill(bool complete);

protected:
    struct Progress {
        float eased;     // the eased fraction of the current cycle, mirrored on the way back of a yoyo
        int increments;  // cycles already added by incremental loops
    };

    // Called at the first moment shown, after the delay: a tween reads its start value here.
    virtual void Begin() {}
    // Shows the moment `to` of the cycles (0 … loops × duration, delay excluded), coming from `from`
    // (negative before the first moment since the start or the last rewind).
    virtual void Render(float from, float to) = 0;
    // Shows the start values again (used when a sequence restarts a cycle).
    virtual void ShowStart() = 0;
    // Called once when the tween ends.
    virtual void Ended(bool quietly) { (void)quietly; }

    Progress ProgressAt(float local) const;
    // The cycle that the moment `local` belongs to; a moment on the boundary ends the earlier cycle.
    int CycleAt(float local) const;
    float CyclesLength() const;
    // Runs a callback of this tween. False when the tween ended meanwhile: the callback killed it, or
    // its target is gone.
    bool Fire(const std::function<void()>& callback);

    float duration_;

private:
    friend class TweenSequence;

    // Moves to `time` since the start (delay included) in either direction, showing that moment and
    // running onUpdate, and onComplete on reaching the end going forward.
    void GoTo(float time);
    // Back to the start values, as before the first moment.
    void Rewind();
    // Ends the tween; onKill runs unless it ends quietly (target gone, failed callback).
    void End(bool quietly);
    bool CheckTarget();
    template <class Step>
    void Guarded(Step step);

    TweenTarget target_;
    float clock_ = 0.0f;      // own clock, for a tween that runs on its own
    float position_ = -1.0f;  // the last time shown; negative before the first moment
    bool started_ = false;
    bool reachedEnd_ = false;
    bool ended_ = false;
    bool nested_ = false;  // held by a sequence, which drives it
};

}  // namespace engine
