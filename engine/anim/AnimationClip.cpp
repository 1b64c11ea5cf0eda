/*
 * Builds a clip's event list in time order and gives out the times in the form the playback clock
 * needs.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool loops)
    : name(std::move(clipName)), length(clipLength), loop(loops) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName, std::function<void()> callback) {
    // upper_bound lands after equal times, so a second event at 0.5 fires after the first.
    auto after = std::upper_bound(events_.begin(), events_.end(), time,
                                  [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(after, AnimationEvent{time, std::move(eventName), std::move(callback)});
    return *this;
}

std::vector<float> AnimationClip::EventTimes() const {
    std::vector<float> times;
    times.reserve(events_.size());
    const float end = std::max(length, 0.f);
    for (const auto& event : events_)
        times.push_back(std::clamp(event.time, 0.f, end));
    return times;
}

}  // namespace engine
