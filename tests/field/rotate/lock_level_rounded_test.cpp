/*
 * Checks how the round field turns when a bubble lands on it: which way, how far, and how it eases
 * towards the target over time. The fixture places a launcher straight below the wheel's centre,
 * Rotate sets angle and newRot, and later frames carry the transform towards newRot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/LockLevelRounded.h"
#include "play/mainscript.h"
#include "tests/support/EngineTest.h"

namespace {

// The field's turn about the viewer's axis in degrees, clockwise positive.
float ClockwiseDegrees(const glm::quat& rotation) {
    // The turned x axis gives the angle: a clockwise quarter turn takes it to (0, -1), atan2
    // yields -90, and the negation makes it 90. Results lie between -180 and 180.
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return -glm::degrees(std::atan2(x.y, x.x));
}

// A wheel centred at (0, 2) above a launcher cell at (0, -4).
class Wheel : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* controller = engine::GameObject::Create("field")->AddComponent<mainscript>();
        engine::GameObject* catapult = engine::GameObject::Create("boxCatapult");
        catapult->transform()->SetPosition({0.0f, -4.0f, 0.0f});
        controller->boxCatapult = catapult;
        engine::GameObject* meshes = engine::GameObject::Create("-Meshes");
        meshes->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        wheel = meshes->AddComponent<LockLevelRounded>();
        StepFrames(1);
    }

    float Turn() const { return ClockwiseDegrees(wheel->transform()->rotation()); }

    LockLevelRounded* wheel = nullptr;
};

TEST_F(Wheel, StartsAsTheOneInstanceAtItsPlace) {
    EXPECT_EQ(LockLevelRounded::Instance(), wheel);
    EXPECT_EQ(wheel->staticPos, glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(Wheel, ABubbleOnTheLineFromTheLauncherToTheCentreDoesNotTurnIt) {
    wheel->Rotate({}, {0.0f, -1.0f, 0.0f});
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(wheel->angle, 0.0f);
    // The flag is set even when the computed angle is zero.
    EXPECT_TRUE(wheel->addForce);
    EXPECT_NEAR(Turn(), 0.0f, 1e-4f);
}

TEST_F(Wheel, BubblesEitherSideOfTheCentreTurnItOppositeWays) {
    // Level with the centre, 2 to a side: the angle between (launcher - bubble) and (bubble - centre).
    struct Case {
        glm::vec3 bubble;
        float expected;
    };
    // For the left bubble the vectors are (2, -6) and (-2, 0). Their dot product is -4 and their
    // lengths are sqrt(40) and 2, so the cosine is -2 / sqrt(40), about 108.4 degrees before
    // kTurnShare is applied.
    const float side = glm::degrees(std::acos(-2.0f / std::sqrt(40.0f))) * LockLevelRounded::kTurnShare;
    const Case cases[] = {{{-2.0f, 2.0f, 0.0f}, side}, {{2.0f, 2.0f, 0.0f}, -side}};
    for (const Case& c : cases) {
        // Rotate adds to the current rotation, so the turn left by the previous case must be
        // cleared first.
        wheel->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        wheel->Rotate({}, c.bubble);
        EXPECT_NEAR(wheel->angle, c.expected, 1e-3f);
        EXPECT_NEAR(ClockwiseDegrees(wheel->newRot), c.expected, 1e-3f);
        StepSeconds(0.5f);
        // The product is positive only when both angles have the same sign.
        EXPECT_GT(Turn() * c.expected, 0.0f) << "the field turns toward its target";
        EXPECT_LT(std::fabs(Turn()), std::fabs(c.expected)) << "and eases in over several frames";
    }
}

TEST_F(Wheel, QuickShotsAddUpFromTheCurrentRotation) {
    const glm::vec3 left{-2.0f, 2.0f, 0.0f};
    wheel->Rotate({}, left);
    const float one = wheel->angle;
    StepSeconds(0.3f);
    const float partway = Turn();
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, one);
    wheel->Rotate({}, left);
    // The second shot starts from where the wheel stands, not from the first target, so the sum is
    // partway + one and not twice one.
    EXPECT_NEAR(ClockwiseDegrees(wheel->newRot), partway + one, 1e-3f);
    StepSeconds(20.0f);
    EXPECT_NEAR(Turn(), partway + one, 0.05f);
    EXPECT_GT(Turn(), one);
}

}  // namespace
