/*
 * Checks that a path is measured by distance travelled, so equal steps of its parameter cover
 * equal lengths on straight and smooth paths alike. The first three tests ask a TweenPath for
 * points directly, including paths that have no length. The last drives a TweenPathMove through a
 * TweenList, which advances the time while the tween reads the start position and writes each new
 * one back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/TweenList.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/TweenPathMove.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(TweenPath, StraightPathIsTakenByLength) {
    const TweenPath path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, TweenPath::Kind::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // The length is 1 + 3 = 4, so 0.25 lies one unit along, at the corner, and 0.5 lies one unit
    // up the second leg.
    ExpectNear(path.PointAt(0.25f), {1, 0, 0});
    ExpectNear(path.PointAt(0.5f), {1, 1, 0});
    EXPECT_EQ(path.PointAt(0.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.PointAt(1.0f), glm::vec3(1, 3, 0));
}

TEST(TweenPath, SmoothPathPassesThroughEveryPointAtAnEvenSpeed) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 1, 0}, {3, -1, 0}, {5, 0, 1}};
    const TweenPath path(points, TweenPath::Kind::Smooth);
    constexpr int kSamples = 400;
    std::vector<glm::vec3> samples;
    for (int i = 0; i <= kSamples; ++i)
        samples.push_back(path.PointAt(static_cast<float>(i) / kSamples));
    for (const glm::vec3& point : points) {
        float nearest = 1e9f;
        for (const glm::vec3& sample : samples)
            nearest = std::min(nearest, glm::distance(sample, point));
        // Even samples are about Length / 400 apart, so a curve that really passes through a point
        // has a sample closer to it than that.
        EXPECT_LT(nearest, path.Length() / kSamples);
    }
    float shortest = 1e9f;
    float longest = 0.0f;
    for (int i = 1; i <= kSamples; ++i) {
        const float step = glm::distance(samples[i - 1], samples[i]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.05f);
    EXPECT_EQ(samples.back(), points.back());
}

TEST(TweenPath, DegeneratePathsGiveTheirOnlyPoint) {
    EXPECT_EQ(TweenPath({}, TweenPath::Kind::Smooth).PointAt(0.5f), glm::vec3(0));
    EXPECT_EQ(TweenPath({{1, 2, 3}}, TweenPath::Kind::Smooth).PointAt(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(TweenPath({{1, 2, 3}, {1, 2, 3}}, TweenPath::Kind::Linear).PointAt(0.5f), glm::vec3(1, 2, 3));
}

TEST(TweenPath, MoveStartsWhereTheObjectIsAndRepeatsShiftedWhenIncremental) {
    TweenList list;
    glm::vec3 position(0.0f);
    list.Add(std::make_shared<TweenPathMove>([&] { return position; }, [&](glm::vec3 p) { position = p; },
                                             std::vector<glm::vec3>{{2, 0, 0}, {2, 2, 0}},
                                             TweenPath::Kind::Linear, 1.0f))
        .SetEase(Ease::Linear)
        .SetLoops(2, TweenLoop::Incremental);
    list.Advance(0.5f, 0.5f);
    ExpectNear(position, {2, 0, 0});
    // The object's position is put before the given points, which makes a path of 4 units. At 1.25
    // s the second loop has covered 1 unit from its shifted start (2, 2, 0), hence (3, 2, 0).
    list.Advance(0.75f, 0.75f);
    ExpectNear(position, {3, 2, 0});
    list.Advance(0.75f, 0.75f);
    ExpectNear(position, {4, 4, 0});
    EXPECT_EQ(list.RunningCount(), 0);
}

}  // namespace
}  // namespace engine
