/*
 * Builds its path only when the tween begins, because the first point is the value read at that
 * moment. ValueAt then samples the path by eased progress; PointAt holds eased values outside 0 to
 * 1 at the path's ends.
 */
#include "engine/anim/TweenPathMove.h"

#include <utility>

namespace engine {

TweenPathMove::TweenPathMove(Getter get, Setter set, std::vector<glm::vec3> points, TweenPath::Kind kind,
                             float duration, TweenTarget target)
    : TweenProperty<glm::vec3>(std::move(get), std::move(set),
                               points.empty() ? glm::vec3(0.0f) : points.back(), duration, std::move(target)),
      points_(std::move(points)),
      kind_(kind) {}

void TweenPathMove::Begin() {
    // Must come first, as it sets the value StartValue() returns.
    TweenProperty<glm::vec3>::Begin();
    std::vector<glm::vec3> through;
    through.reserve(points_.size() + 1);
    through.push_back(StartValue());
    through.insert(through.end(), points_.begin(), points_.end());
    path_ = TweenPath(std::move(through), kind_);
}

glm::vec3 TweenPathMove::ValueAt(Progress progress) const {
    const auto& points = path_.Points();
    // A path from x = 1 to x = 5 with 2 increments is shifted by 8.
    const glm::vec3 shift = (points.back() - points.front()) * static_cast<float>(progress.increments);
    return path_.PointAt(progress.eased) + shift;
}

}  // namespace engine
