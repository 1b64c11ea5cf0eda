#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayback.h"
#include "engine/anim/AnimationRunner.h"

namespace engine {

// Plays one clip at a time: moves its time on, runs its events and its sampler, and tells the owner when
// a pass or the whole play ends. A callback that plays or stops something ends what was left of the
// update it ran in (the rest of the old clip's events do not fire). The clips belong to the owner.
class AnimationPlayer {
public:
    AnimationPlayer();

    void SetRunner(AnimationRunner runner) { runner_ = std::move(runner); }
    // What the owner hears, run through the runner too.
    std::function<void()> onPassEnd;
    std::function<void()> onEnd;

    // Plays `clip` from its start, `passes` times (0 = for ever). The clip must outlive its play.
    void Play(const AnimationClip& clip, int passes);
    void Stop();
    void Update(float dt);

    bool playing() const { return playback_.playing(); }
    // The clip playing, or the last one played; none before the first play.
    const AnimationClip* clip() const { return clip_; }
    float time() const { return playback_.time(); }
    float normalizedTime() const { return playback_.normalizedTime(); }
    // Counts plays and stops, so that an owner can tell whether a callback changed what plays.
    unsigned generation() const { return generation_; }

private:
    void RunStep(const AnimationPlayback::Step& step);

    const AnimationClip* clip_ = nullptr;
    AnimationPlayback playback_;
    std::vector<AnimationPlayback::Step> steps_;  // the room of the last update's steps
    std::vector<float> eventTimes_;
    unsigned generation_ = 0;
    AnimationRunner runner_;
};

}  // namespace engine
