#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/autoplay/AimError.h"

namespace {

constexpr glm::vec2 kLauncher{0.0f, -4.0f};
constexpr glm::vec2 kAim{1.0f, 3.0f};
constexpr float kLowest = -2.5f;

std::vector<glm::vec2> Releases(AimError hand, int count, glm::vec2 aim = kAim) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(hand.Release(kLauncher, aim, kLowest));
    return points;
}

float AngleFromAim(glm::vec2 point, glm::vec2 aim = kAim) {
    const glm::vec2 a = aim - kLauncher;
    const glm::vec2 b = point - kLauncher;
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

TEST(AimError, AnExactHandReleasesOnTheAim) {
    for (glm::vec2 point : Releases(AimError(0.0f, 3, 1), 5))
        EXPECT_EQ(point, kAim);
}

// The misses follow from the seed and the level alone; another seed or level misses otherwise.
TEST(AimError, TheSameSeedAndLevelMissAlike) {
    const std::vector<glm::vec2> first = Releases(AimError(2.0f, 7, 4), 20);
    EXPECT_EQ(first, Releases(AimError(2.0f, 7, 4), 20));
    EXPECT_NE(first, Releases(AimError(2.0f, 8, 4), 20));
    EXPECT_NE(first, Releases(AimError(2.0f, 7, 5), 20));
}

// Each release turns the aim about the launcher, keeping its distance; the turns spread about zero
// with the standard deviation asked for.
TEST(AimError, MissesSpreadByTheAngleAsked) {
    constexpr float kDegrees = 2.0f;
    constexpr int kDraws = 4000;
    double sum = 0.0;
    double squares = 0.0;
    for (glm::vec2 point : Releases(AimError(kDegrees, 1, 1), kDraws)) {
        EXPECT_NEAR(glm::distance(point, kLauncher), glm::distance(kAim, kLauncher), 1e-4f);
        const double angle = AngleFromAim(point);
        sum += angle;
        squares += angle * angle;
    }
    const double mean = sum / kDraws;
    EXPECT_NEAR(mean, 0.0, 0.1);
    EXPECT_NEAR(std::sqrt(squares / kDraws - mean * mean), kDegrees, 0.1);
}

// An aim just above the lowest height is never let go of below it: the release moves out along
// the turned direction instead.
TEST(AimError, NoReleaseFallsBelowTheLowestHeight) {
    const glm::vec2 lowAim{5.0f, kLowest + 0.05f};
    for (glm::vec2 point : Releases(AimError(4.0f, 2, 1), 200, lowAim))
        EXPECT_GT(point.y, kLowest);
}

}  // namespace
