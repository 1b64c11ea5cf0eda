#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/TweenCurve.h"

namespace engine {
namespace {

TEST(TweenCurve, TwoKeysMakeAStraightLineAndTheEndsHold) {
    const TweenCurve x{{0.0f, 2.0f}, {1.0f, 6.0f}};
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        EXPECT_FLOAT_EQ(x.Evaluate(t), 2.0f + 4.0f * t);
    EXPECT_EQ(x.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(x.Evaluate(3.0f), 6.0f);
}

TEST(TweenCurve, PassesThroughEveryKeySmoothly) {
    // A flight that dips 4 below its start at 0.2 on the way up to its target.
    const TweenCurve y{{1.0f, 3.0f}, {0.0f, 0.0f}, {0.2f, -4.0f}};
    EXPECT_EQ(y.keys().size(), 3u);
    EXPECT_EQ(y.Evaluate(0.2f), -4.0f);
    EXPECT_EQ(y.Evaluate(1.0f), 3.0f);
    EXPECT_LT(y.Evaluate(0.1f), 0.0f);
    EXPECT_GT(y.Evaluate(0.1f), -4.5f);
    // No kink at the inner key: the slopes on both sides agree.
    constexpr float h = 1e-4f;
    const float left = (y.Evaluate(0.2f) - y.Evaluate(0.2f - h)) / h;
    const float right = (y.Evaluate(0.2f + h) - y.Evaluate(0.2f)) / h;
    EXPECT_NEAR(left, right, 0.05f);
    EXPECT_NEAR(right, 3.0f, 0.05f) << "the slope from the key before to the key after";
}

TEST(TweenCurve, FewKeysAndReplacedKeys) {
    TweenCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    curve.AddKey(0.5f, 7.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 7.0f);
    curve.AddKey(0.5f, 1.0f);
    curve.AddKey(1.5f, 3.0f);
    EXPECT_EQ(curve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_TRUE(std::isfinite(curve.Evaluate(0.75f)));
}

}  // namespace
}  // namespace engine
