/*
 * Compares each ease curve with a table of reference values, then checks its behaviour at and near
 * both ends. The two tests share the table, and a size check makes sure a newly added ease gets a
 * row. Together they pin down that a curve may overshoot on the way, as the back and elastic ones
 * do, but starts at exactly 0 and finishes at exactly 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    std::array<float, 3> values;  // at 0.25, 0.5 and 0.75
};

// Reference values of the usual formulas for each curve.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
};

TEST(Ease, ValuesAtFixedTimes) {
    // InOutBounce has to stay the last enumerator for this count to hold.
    ASSERT_EQ(kCases.size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "every ease is in the table";
    const std::array<float, 3> times = {0.25f, 0.5f, 0.75f};
    for (const EaseCase& c : kCases) {
        // A failure shows the enumerator's index, which is also the row when the table follows the
        // enum's order.
        SCOPED_TRACE(static_cast<int>(c.ease));
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(EaseValue(c.ease, times[i]), c.values[i], 2e-6f);
        // The ends are exact and hold outside 0 … 1, so a finished tween lands on its end value.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        // The input is held to 0 … 1 before the formula matters: a bare square would give 2.25 at
        // 1.5.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesAreContinuousNearTheEnds) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The margin is wide because some curves are steep or jump slightly here. OutCirc rises to
        // about sqrt(2e-6) = 0.0014 within this tiny step, and InExpo starts near 2^-10 = 0.00098
        // although its value at 0 is exactly 0.
        EXPECT_NEAR(EaseValue(c.ease, 1e-6f), 0.0f, 2e-3f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f - 1e-6f), 1.0f, 2e-3f);
    }
}

}  // namespace
}  // namespace engine
