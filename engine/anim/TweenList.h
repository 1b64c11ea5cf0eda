#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenHandle.h"

namespace engine {

class Tween;

// The tweens that run on their own clocks, advanced once a frame in the order they were made. A
// tween added while the list is advancing (from a callback) first runs in the next frame; one added
// before (from an Update) runs in the same frame. Ended tweens are let go at the next advance, so a
// tween is never freed while one of its callbacks runs.
class TweenList {
public:
    TweenList() = default;
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Moves every running tween on: by `scaledDelta` seconds of game time, or by `unscaledDelta` of
    // real time for the tweens that asked for it.
    void Advance(float scaledDelta, float unscaledDelta);

    // Kills every running tween (endless loops too). With `complete` each jumps to its end first.
    void KillAll(bool complete);
    // Kills the tweens that animate the target with this key (and the sequences that hold one).
    // Returns how many were killed.
    int KillTarget(const void* targetKey, bool complete);
    // Lets go of every tween without a step or a callback (a fresh engine starts with none).
    void Clear();
    // Tweens that have not ended, sequences counted once with what they hold.
    int RunningCount() const;

private:
    // The running tweens at this moment, including those added since the last advance.
    std::vector<std::shared_ptr<Tween>> Snapshot() const;
    static bool Runs(const std::shared_ptr<Tween>& tween);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
};

}  // namespace engine
