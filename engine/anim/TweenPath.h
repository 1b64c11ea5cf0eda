#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A path through a list of points, straight from point to point or as a smooth curve that passes
// through every point (a Catmull-Rom spline). Positions along it are taken by fraction of its length,
// so that a tween along it moves at an even speed.
class TweenPath {
public:
    enum class Kind { Linear, Smooth };

    TweenPath() = default;
    TweenPath(std::vector<glm::vec3> points, Kind kind);

    // The point at `fraction` of the path's length: 0 is the first point, 1 the last.
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<glm::vec3>& Points() const { return points_; }

private:
    // Each segment is measured at this many steps.
    static constexpr int kStepsPerSegment = 64;

    // The point at parameter t (0 … 1) of segment `segment` (from point `segment` to the next).
    glm::vec3 OnSegment(int segment, float t) const;
    // The point at path parameter u: whole numbers are the given points.
    glm::vec3 AtParameter(float u) const;
    int Segments() const { return static_cast<int>(points_.size()) - 1; }

    std::vector<glm::vec3> points_;
    Kind kind_ = Kind::Linear;
    std::vector<float> lengths_;  // length from the start to each measuring step
};

}  // namespace engine
