#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The clock of one playing clip: a length, a number of passes (0 = for ever), and the events that the
// time crosses. An event at time e fires in the pass where the time moves past e (e = 0 on the first
// advance of a pass, e = length as the pass ends). A clip of no length finishes a pass on each advance.
class AnimationPlayback {
public:
    struct Step {
        enum class Kind { Event, PassEnd, End };
        Kind kind;
        std::size_t event = 0;  // for Event: the index into the event times
    };

    void Start(float length, int passes);
    void Stop() { playing_ = false; }

    // Moves the time on by `dt` seconds and lists, in order, the events crossed, each pass that ended
    // while more follow (PassEnd), and the end of the last pass (End). `eventTimes` must be sorted.
    std::vector<Step> Advance(float dt, std::span<const float> eventTimes);
    // The same into `steps`, which is emptied first and keeps its room from one frame to the next.
    void Advance(float dt, std::span<const float> eventTimes, std::vector<Step>& steps);

    bool playing() const { return playing_; }
    // Seconds into the current pass.
    float time() const { return static_cast<float>(cursor_); }
    // Passes done plus the fraction of the current one (1 for a clip of no length that has begun).
    float normalizedTime() const;
    int completedPasses() const { return completed_; }

private:
    void CrossEvents(double reach, std::span<const float> eventTimes, std::vector<Step>& steps) const;
    bool FinishPass(std::vector<Step>& steps);

    double length_ = 0.0;
    double cursor_ = 0.0;
    int passes_ = 1;
    int completed_ = 0;
    bool freshPass_ = true;
    bool playing_ = false;
};

}  // namespace engine
