/*
 * Runs one clip by turning clock steps into calls. Play copies the event times and starts the
 * clock; Update collects the steps that the elapsed time crosses, runs them in order, then samples
 * the pose. Play and Stop both raise generation_, which is how Update notices that a callback
 * changed what plays.
 */
#include "engine/anim/AnimationPlayer.h"

namespace engine {

AnimationPlayer::AnimationPlayer()
    : runner_([](const CallbackName&, const std::function<void()>& call) { call(); }) {}

void AnimationPlayer::Play(const AnimationClip& clip, int passes) {
    clip_ = &clip;
    eventTimes_ = clip.EventTimes();
    playback_.Start(clip.length, passes);
    ++generation_;
}

void AnimationPlayer::Stop() {
    playback_.Stop();
    ++generation_;
}

void AnimationPlayer::Update(float dt) {
    if (!playback_.playing()) return;
    const unsigned generation = generation_;
    // Taken out while its steps run, in case a callback updates this player again.
    std::vector<AnimationPlayback::Step> steps = std::move(steps_);
    playback_.Advance(dt, eventTimes_, steps);
    for (const auto& step : steps) {
        RunStep(step);
        if (generation_ != generation) break;
    }
    // Handed back before the early return, so an interrupted update keeps the buffer too.
    steps_ = std::move(steps);
    if (generation_ != generation) return;
    // Also reached when the last pass has just ended, so a 1 second clip played once is sampled at
    // exactly 1.
    const AnimationClip& clip = *clip_;
    if (clip.sample) runner_({"pose of '", clip.name, "'"}, [&] { clip.sample(playback_.time()); });
}

void AnimationPlayer::RunStep(const AnimationPlayback::Step& step) {
    using Kind = AnimationPlayback::Step::Kind;
    const AnimationClip& clip = *clip_;
    if (step.kind == Kind::Event) {
        // A copy, so that the call may change the clip's events.
        const AnimationEvent event = clip.events()[step.event];
        if (event.callback) runner_({"event '", event.name, "' of '", clip.name, "'"}, event.callback);
    } else {
        const auto& listener = step.kind == Kind::PassEnd ? onPassEnd : onEnd;
        if (listener) runner_({"end of '", clip.name, "'"}, listener);
    }
}

}  // namespace engine
