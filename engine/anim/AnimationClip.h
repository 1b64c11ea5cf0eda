#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// A named stretch of time: its length in seconds, whether it loops, the events at given times, and an
// optional sampler that content uses to pose the object (scale, colour, ...) at the clip's time.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    std::string name;
    float length = 0.f;
    bool loop = false;
    // Called each frame while the clip plays, with the time into the current pass (0 ... length).
    std::function<void(float time)> sample;

    // Adds an event; events are kept in time order (events at the same time in the order added). A time
    // outside [0, length] is moved to the nearer end.
    AnimationClip& AddEvent(float time, std::string eventName, std::function<void()> callback);
    const std::vector<AnimationEvent>& events() const { return events_; }
    // Each event's time, clamped to the clip, in the events' order.
    std::vector<float> EventTimes() const;

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
