#include "engine/anim/AnimationPlayback.h"

#include <algorithm>

namespace engine {
namespace {

// A very short looping clip under a long frame still ends after this many passes in one advance.
constexpr int kMaxPassesPerAdvance = 1000;

}  // namespace

void AnimationPlayback::Start(float length, int passes) {
    length_ = std::max(length, 0.f);
    passes_ = std::max(passes, 0);
    cursor_ = 0.0;
    completed_ = 0;
    freshPass_ = true;
    playing_ = true;
}

float AnimationPlayback::normalizedTime() const {
    if (length_ <= 0.0) return static_cast<float>(std::max(completed_, 1));
    // The time stays at the length once the last pass ended.
    const double fraction = cursor_ < length_ ? cursor_ / length_ : 0.0;
    return static_cast<float>(completed_ + fraction);
}

void AnimationPlayback::CrossEvents(double reach, std::span<const float> eventTimes,
                                    std::vector<Step>& steps) const {
    for (std::size_t i = 0; i < eventTimes.size(); ++i) {
        const double at = eventTimes[i];
        const bool crossed = freshPass_ ? at >= cursor_ : at > cursor_;
        if (crossed && at <= reach) steps.push_back({Step::Kind::Event, i});
    }
}

// Ends the pass that reached its length; true when another pass begins.
bool AnimationPlayback::FinishPass(std::vector<Step>& steps) {
    ++completed_;
    if (passes_ != 0 && completed_ >= passes_) {
        playing_ = false;
        steps.push_back({Step::Kind::End});
        return false;
    }
    steps.push_back({Step::Kind::PassEnd});
    cursor_ = 0.0;
    freshPass_ = true;
    return true;
}

std::vector<AnimationPlayback::Step> AnimationPlayback::Advance(float dt, std::span<const float> eventTimes) {
    std::vector<Step> steps;
    Advance(dt, eventTimes, steps);
    return steps;
}

void AnimationPlayback::Advance(float dt, std::span<const float> eventTimes, std::vector<Step>& steps) {
    steps.clear();
    double remaining = std::max(static_cast<double>(dt), 0.0);
    for (int pass = 0; playing_ && pass < kMaxPassesPerAdvance; ++pass) {
        const double reach = std::min(cursor_ + remaining, length_);
        CrossEvents(reach, eventTimes, steps);
        freshPass_ = false;
        remaining -= reach - cursor_;
        cursor_ = reach;
        if (cursor_ < length_ || !FinishPass(steps)) break;
        // The next pass goes on with the time left; a clip of no length loops once per advance.
        const bool endless = passes_ == 0;
        if (length_ <= 0.0 ? endless : remaining <= 0.0) break;
    }
}

}  // namespace engine
