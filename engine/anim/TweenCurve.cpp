/*
 * Keeps a sorted list of keys and evaluates a cubic between the two that surround a time. AddKey
 * is the only writer, and it keeps the times strictly increasing. Evaluate's binary search and the
 * divisions by time differences rest on that order.
 */
#include "engine/anim/TweenCurve.h"

#include <algorithm>

namespace engine {

TweenCurve::TweenCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        AddKey(key.time, key.value);
}

void TweenCurve::AddKey(float time, float value) {
    const auto place = std::lower_bound(keys_.begin(), keys_.end(), time,
                                        [](const Key& key, float t) { return key.time < t; });
    if (place != keys_.end() && place->time == time) {
        place->value = value;
        return;
    }
    keys_.insert(place, Key{time, value});
}

// Needs two keys or more, since a lone key would be its own neighbour on both sides and give 0 /
// 0. Evaluate returns earlier in that case. Keys (0, 0), (0.2, -4), (1, 10) give the middle one
// the slope 10 / 1 = 10.
float TweenCurve::SlopeAt(size_t i) const {
    const Key& before = keys_[i == 0 ? 0 : i - 1];
    const Key& after = keys_[std::min(i + 1, keys_.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

float TweenCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Time is now strictly between the first and last key, so `after` is neither begin nor end and
    // both i and i + 1 are valid.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const size_t i = static_cast<size_t>(after - keys_.begin()) - 1;
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The cubic Hermite basis: the two values, and the two slopes scaled to the segment's length.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * a.value + (t3 - 2.0f * t2 + t) * span * SlopeAt(i) +
           (-2.0f * t3 + 3.0f * t2) * b.value + (t3 - t2) * span * SlopeAt(i + 1);
}

}  // namespace engine
