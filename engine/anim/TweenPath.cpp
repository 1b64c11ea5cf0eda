/*
 * Measures the path once, in the constructor, as a table of running lengths at evenly spaced
 * parameters. PointAt looks a wanted length up in that table, turns it back into a parameter and
 * lets AtParameter and OnSegment compute the point. This evens out the speed where equal parameter
 * steps cover unequal distances.
 */
#include "engine/anim/TweenPath.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> points, Kind kind) : points_(std::move(points)), kind_(kind) {
    // With fewer than two points the table stays empty and Length() is 0, so PointAt returns
    // before it needs a segment.
    if (points_.size() < 2) return;
    const int steps = Segments() * kStepsPerSegment;
    lengths_.reserve(steps + 1);
    lengths_.push_back(0.0f);
    glm::vec3 previous = points_.front();
    for (int i = 1; i <= steps; ++i) {
        const glm::vec3 point = AtParameter(static_cast<float>(i) / kStepsPerSegment);
        lengths_.push_back(lengths_.back() + glm::distance(previous, point));
        previous = point;
    }
}

glm::vec3 TweenPath::PointAt(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (Length() <= 0.0f || fraction <= 0.0f) return points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float wanted = fraction * Length();
    // The narrowed bounds keep step between 1 and the last index, so step - 1 is valid. On a
    // straight path through x = 0, 1, 4, fraction 0.5 wants length 2: step is 86, within about
    // 0.33, and u = 85.33 / 64 = 1.33, which is x = 2.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, wanted);
    const int step = static_cast<int>(after - lengths_.begin());
    const float before = lengths_[step - 1];
    const float span = lengths_[step] - before;
    // Repeated points give steps of no length, which must not be divided by.
    const float within = span > 0.0f ? (wanted - before) / span : 0.0f;
    return AtParameter((static_cast<float>(step - 1) + within) / kStepsPerSegment);
}

glm::vec3 TweenPath::AtParameter(float u) const {
    // The clamp puts the path's very end on the last segment: with three points, u = 2 becomes
    // segment 1 at t = 1.
    const int segment = std::clamp(static_cast<int>(u), 0, Segments() - 1);
    return OnSegment(segment, u - static_cast<float>(segment));
}

glm::vec3 TweenPath::OnSegment(int segment, float t) const {
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    if (kind_ == Kind::Linear) return p1 + (p2 - p1) * t;
    // The ends of the curve use their own point as the missing neighbour.
    const glm::vec3& p0 = points_[std::max(segment - 1, 0)];
    const glm::vec3& p3 = points_[std::min(segment + 2, Segments())];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace engine
