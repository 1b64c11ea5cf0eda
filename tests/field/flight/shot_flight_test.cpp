/*
 * Follows a launched bubble through its flight: speed limits, wall bounces, landing in a cell, and
 * removal at the border line. Some tests place the bubble in mid-flight through Fly, others launch
 * it with StartBall, and the last ones go through a full Aim and Release. Physics runs in fixed
 * steps, so speeds can be compared closely after a known number of them. Aim picks the target cell
 * that Release then uses, so tests read that cell between the two calls.
 */
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/LevelData.h"
#include "tests/play/aim/AimScene.h"

namespace {

// One physics step per frame.
class ShotFlightTest : public AimScene {
protected:
    void StepPhysics(int steps = 1) { StepFrames(steps, engine::Time::fixedDeltaTime()); }

    // Dereferences rb directly, so the launcher bubble must still have its body.
    engine::Rigidbody2D& Body() const { return *launcherBall->rb.Get(); }

    // The launcher bubble in flight at `position`, heading for `target` at `velocity`.
    void Fly(glm::vec2 position, glm::vec2 target, glm::vec2 velocity) {
        // Sets the flight state by hand instead of calling StartBall, which gives a test the exact
        // position and velocity it asks for.
        launcherBall->transform()->SetPosition({position.x, position.y, 0.f});
        launcherBall->setTarget = true;
        launcherBall->target = {target.x, target.y, 0.f};
        Body().SetVelocity(velocity);
    }
};

// A velocity before and after the clamp; the name becomes the test's suffix.
struct SpeedCase {
    const char* name;
    glm::vec2 velocity;
    glm::vec2 expected;
};

class FlightSpeed : public ::testing::TestWithParam<SpeedCase> {};

// Speeds are held between 15 and 20 with the direction kept: (18, 24) has length 30 and shrinks to
// (12, 16), while (6, 8) has length 10 and grows to (9, 12). A standing bubble has no direction to
// scale and stays at zero. A nearly level rise of 1 is lifted to 1.7 so that the shot keeps
// climbing, but 1.5 is left alone, and so is a downward drift.
TEST_P(FlightSpeed, KeepsTheShotWithinItsSpeedsAndLiftsASlowUpwardDrift) {
    const SpeedCase& c = GetParam();
    const glm::vec2 kept = Ball::ClampFlightVelocity(c.velocity);
    EXPECT_NEAR(kept.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(kept.y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shot, FlightSpeed,
                         ::testing::Values(SpeedCase{"TooFast", {18.f, 24.f}, {12.f, 16.f}},
                                           SpeedCase{"TooSlow", {6.f, 8.f}, {9.f, 12.f}},
                                           SpeedCase{"Standing", {0.f, 0.f}, {0.f, 0.f}},
                                           SpeedCase{"DriftingUp", {16.f, 1.f}, {16.f, 1.7f}},
                                           SpeedCase{"DriftingDown", {16.f, -1.f}, {16.f, -1.f}},
                                           SpeedCase{"RisingFastEnough", {16.f, 1.5f}, {16.f, 1.5f}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShotFlightTest, ALaunchedShotFliesAtTheTopSpeed) {
    controller->targetHitPoint = {0.f, 20.f};
    launcherBall->StartBall({0.f, 1.f, 0.f}, nullptr, false, true);
    // Launching has already cost one move, before any physics step runs.
    EXPECT_EQ(LevelData::LimitAmount(), 19.f);
    StepPhysics(3);
    const glm::vec2 velocity = Body().velocity();
    EXPECT_NEAR(glm::length(velocity), Ball::kMaxFlightSpeed, 1e-3f);
    EXPECT_NEAR(velocity.x, 0.f, 1e-3f);
    EXPECT_GT(launcherBall->transform()->position().y, -3.6f);
}

// A starting x, the x of the target, and whether one step should mirror the shot.
struct WallCase {
    const char* name;
    float x;
    float targetX;
    bool bounces;
};

class WallBounce : public ShotFlightTest, public ::testing::WithParamInterface<WallCase> {};

// The velocity takes its sign from the target, so both point the same way. At x = -3.45 with
// target -3 and speed -12, the step must give speed 12 and target 3. At the same x but heading
// right nothing may change; otherwise a shot just mirrored, and still beyond the wall, would be
// turned back into it.
TEST_P(WallBounce, MirrorsTheShotOnlyWhenItMovesIntoTheWall) {
    const WallCase& c = GetParam();
    const float vx = c.targetX < 0.f ? -12.f : 12.f;
    Fly({c.x, 0.f}, {c.targetX, 5.f}, {vx, 12.f});
    StepPhysics();
    EXPECT_FLOAT_EQ(Body().velocity().x, c.bounces ? -vx : vx);
    EXPECT_FLOAT_EQ(Body().velocity().y, 12.f);
    EXPECT_FLOAT_EQ(launcherBall->target.x, c.bounces ? -c.targetX : c.targetX);
}

INSTANTIATE_TEST_SUITE_P(Shot, WallBounce,
                         ::testing::Values(WallCase{"IntoTheLeftWall", -3.45f, -3.f, true},
                                           WallCase{"AwayFromTheLeftWall", -3.45f, 3.f, false},
                                           WallCase{"IntoTheRightWall", 3.45f, 3.f, true},
                                           WallCase{"AwayFromTheRightWall", 3.45f, -3.f, false},
                                           WallCase{"InsideTheField", -3.f, -3.f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShotFlightTest, AReflectedShotTurnsStraightForItsBubbleAtTheWall) {
    const Ball* aimed = builder->GetSquare(3, 2)->Busy();
    ASSERT_NE(aimed, nullptr);
    const glm::vec2 bubble = At(*aimed);
    controller->targetHitPoint = bubble;
    // StartBall takes a non-const Ball, hence the cast; the test itself only reads the aimed
    // bubble.
    launcherBall->StartBall({-3.4f, 0.f, 0.f}, const_cast<Ball*>(aimed), true, true);
    glm::vec2 atWall{0.f};
    // The turn happens inside a step, so the position is saved before each one and atWall ends as
    // the point where the shot turned. The 60 steps keep a shot that never turns from looping
    // forever.
    for (int step = 0; step < 60 && glm::vec2(launcherBall->target) != bubble; ++step) {
        atWall = At(*launcherBall);
        StepPhysics();
    }
    ASSERT_LE(atWall.x, -3.4f);
    EXPECT_EQ(glm::vec2(launcherBall->target), bubble);
    const glm::vec2 velocity = Body().velocity();
    EXPECT_NEAR(glm::length(velocity), Ball::kBounceSpeed, 1e-3f);
    // Compares unit vectors, so only the direction from the wall to the bubble counts; the speed
    // is checked just above.
    EXPECT_LT(glm::distance(glm::normalize(velocity), glm::normalize(bubble - atWall)), 1e-3f);
}

// An aimed release, straight or off the left wall close under the field: the shot flies, stops at
// the aim's hit point and settles in the cell the ghost showed.
class AimedShot : public ShotFlightTest, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(AimedShot, SettlesInTheGhostsCell) {
    const glm::vec2 finger = GetParam();
    Aim(finger);
    ASSERT_TRUE(Ghost()->activeSelf());
    // Read before the release, so the landing is compared with the cell the aim chose.
    Square* cell = controller->targetPositionSquare.Get();
    ASSERT_NE(cell, nullptr);
    Release(finger);
    EXPECT_TRUE(launcherBall->launched);
    EXPECT_FALSE(Ghost()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return cell->Busy() == launcherBall; }, 3.f));
    // The cell is taken first; two more steps let the bubble come to rest before its place and
    // layer are checked.
    StepPhysics(2);
    EXPECT_FALSE(launcherBall->setTarget);
    EXPECT_LT(glm::distance(At(*launcherBall), At(*cell)), 1e-4f);
    EXPECT_EQ(launcherBall->gameObject()->layer(), Ball::kLayerFieldBall);
    EXPECT_EQ(controller->latestLaunchedBall.Get(), launcherBall);
}

INSTANTIATE_TEST_SUITE_P(Shot, AimedShot, ::testing::Values(glm::vec2(0.33f, 1.77f), glm::vec2(-3.4f, 1.3f)));

// Both bubbles come from the lowest row, and just one is moved to the line. Lying exactly at its
// height already counts as crossed.
TEST_F(ShotFlightTest, APlacedBubbleOnTheRemovingLineIsDestroyed) {
    Ball* crossing = builder->GetSquare(kRows - 1, 2)->Busy();
    Ball* staying = builder->GetSquare(kRows - 1, 3)->Busy();
    const float removeLineY = engine::GameObject::Find("RemoveLine")->transform()->position().y;
    crossing->transform()->SetPosition({-1.f, removeLineY, 0.f});
    crossing->CheckBallCrossedBorder();
    staying->CheckBallCrossedBorder();
    EXPECT_TRUE(crossing->destroyStarted);
    EXPECT_FALSE(staying->destroyStarted);
}

// The next shot is aimed through the narrow gap between two bubbles of the lowest row at a bubble
// with no free cell around it: the aim has no cell of its own, and the cell the previous shot took
// must not take this one too.
TEST_F(ShotFlightTest, AnAimWithoutAFreeCellNeverSendsTheShotIntoAFilledCell) {
    const glm::vec2 first(1.f, 1.77f);
    Aim(first);
    Square* taken = controller->targetPositionSquare.Get();
    ASSERT_NE(taken, nullptr);
    Release(first);
    // Held separately because launcherBall is pointed at the next bubble further down.
    const engine::Ref<Ball> firstShot(launcherBall);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The next aim uses fixed coordinates, so the field must be at rest: the first shot in
            // its cell, the game in play, a new bubble loaded, and neither a tween nor a level
            // move running.
            return taken->Busy() == firstShot.Get() &&
                   GameEvent::Instance->GameStatus() == GameState::Playing && catapult->Busy() &&
                   catapult->Busy()->newBall && !controller->isTweening && !builder->levelMoving;
        },
        5.f));
    launcherBall = catapult->Busy();

    engine::logging::Capture log;
    const glm::vec2 throughTheGap(-0.006f, 1.6f);
    Aim(throughTheGap);
    // Makes sure the aim passed the gap and hit the enclosed bubble; with any other target the
    // rest would prove nothing.
    ASSERT_EQ(controller->targetBall.Get(), builder->GetSquare(kRows - 2, 5)->Busy());
    EXPECT_TRUE(log.Contains("Could not found target ball"));
    EXPECT_FALSE(controller->showTargetPositionBall);
    EXPECT_FALSE(Ghost()->activeSelf());

    Release(throughTheGap);
    const engine::Ref<Ball> secondShot(launcherBall);
    // The Ref is tested first, as the bubble could be destroyed in flight.
    ASSERT_TRUE(StepUntil([&] { return secondShot && secondShot->square(); }, 3.f));
    // The first shot must still own its cell, and the second must have another, with cell and
    // bubble naming each other.
    EXPECT_EQ(taken->Busy(), firstShot.Get());
    EXPECT_NE(secondShot->square(), taken);
    EXPECT_EQ(secondShot->square()->Busy(), secondShot.Get());
}

}  // namespace
