/*
 * Checks how the field slides to its starting height when a level opens. The first tests feed
 * plain numbers to the planning functions of creatorBall and need no scene. The FieldMove tests
 * load a level, step frames and watch levelMoving, the height of meshes_ and the game status,
 * which have to change together: waiting while the field moves, and the pre-play banner once it
 * has arrived.
 */
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "tests/field/builder/FieldScene.h"

namespace {

// The four numbers after the name go to PlanMove in this order, and target is the height it should
// answer.
struct MoveCase {
    const char* name;
    float current, lowest, playLine, floor;
    float target;
};

class FieldMovePlan : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FieldMovePlan, TargetIsRaisedToTheFloorAndThePlayLineAndTakesSevenUnitsASecond) {
    const MoveCase& c = GetParam();
    const creatorBall::FieldMove move = creatorBall::PlanMove(c.current, c.lowest, c.playLine, c.floor);
    EXPECT_NEAR(move.target, c.target, 1e-5f);
    EXPECT_NEAR(move.duration, std::fabs(c.current - c.target) / 7.0f, 1e-5f);
}

// The targets fit current + playLine - lowest + 1.5, raised to the larger of playLine and floor.
// For the first case that is 0 - 1 + 1.22 + 1.5 = 1.72, which puts the lowest bubble 1.5 above the
// play line. For the third it is 0 - 1 - 5 + 1.5 = -4.5, so the floor of -0.8 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldMovePlan,
    ::testing::Values(MoveCase{"LowBubblesLiftTheField", 0.0f, -1.22f, -1.0f, -1.5f, 1.72f},
                      MoveCase{"HighBubblesLowerTheField", 2.0f, 3.0f, -1.0f, -1.5f, -0.5f},
                      MoveCase{"StopsAtTheTallScreensFloor", 0.0f, 5.0f, -1.0f, -0.8f, -0.8f},
                      MoveCase{"StopsAtTheFloor", -2.0f, 4.0f, -3.0f, -1.5f, -1.5f},
                      MoveCase{"StopsAtThePlayLine", 0.0f, 5.0f, 0.5f, -1.5f, 0.5f},
                      MoveCase{"AlreadyInPlace", 1.0f, 0.5f, -1.0f, -1.5f, 1.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FieldMoveFloor, DependsOnTheScreensShape) {
    struct Case {
        float height, width, floor;
    };
    // Height over width decides: 1280 by 720 gives about 1.778 and keeps the lower floor, while
    // 1792 by 1000 gives 1.792 and already counts as tall.
    for (const Case& c : {Case{1920, 1080, -1.5f}, Case{1280, 720, -1.5f}, Case{2340, 1080, -0.8f},
                          Case{1792, 1000, -0.8f}, Case{1024, 768, -1.5f}}) {
        EXPECT_FLOAT_EQ(creatorBall::FloorHeight(c.height, c.width), c.floor) << c.height << "x" << c.width;
    }
}

TEST(FieldMoveFloor, ACrowdOfBatsSettlesTheFieldAtTheFloorAtFourSecondsAUnit) {
    const creatorBall::FieldMove move = creatorBall::PlanCrowdMove(0.5f, -1.5f);
    EXPECT_FLOAT_EQ(move.target, -1.5f);
    // The two units from 0.5 down to -1.5 take half a second, a quarter of a second for each unit.
    EXPECT_FLOAT_EQ(move.duration, 0.5f);
}

class FieldMove : public FieldScene {
protected:
    // Ten rows of bubbles: the lowest row sits at 4 - 0.58 × 9 = -1.22, below the play line + 1.
    static std::string TenRows() {
        std::string text = "MODE 0\nSIZE 11/10\nLIMIT 0/20\n";
        for (int row = 0; row < 10; ++row)
            text += row % 2 == 0 ? "1 3 1 3 1 3 1 3 1 3 1\n" : "3 1 3 1 3 1 3 1 3 1\n";
        return text;
    }
};

TEST_F(FieldMove, LowBubblesLiftTheFieldIntoPlaceThenThePrePlayBannerMayShow) {
    LoadLevel(TenRows());
    // Rows 0 to 70 hold 36 × 11 + 35 × 10 = 746 cells. The added row 71 is odd and therefore
    // brings ten more.
    const size_t cellsBefore = 746u;
    StepFrames(2);
    EXPECT_TRUE(builder_->levelMoving);
    EXPECT_EQ(holder_->GameStatus(), GameState::WaitForPopup);
    EXPECT_EQ(builder_->squares.size(), cellsBefore + 10u) << "a row of cells is added under the field";
    EXPECT_EQ(builder_->lastRow, 71);
    // The move covers 1.72 units at seven a second, about 0.25 seconds, so 0.4 is enough for it to
    // end.
    StepSeconds(0.4f);
    EXPECT_FALSE(builder_->levelMoving);
    EXPECT_NEAR(meshes_->transform()->position().y, 1.72f, 1e-3f);
    EXPECT_FLOAT_EQ(builder_->levelMoveEndPosY, 1.72f);
    EXPECT_EQ(holder_->GameStatus(), GameState::PrePlayBanner);
    EXPECT_TRUE(log_.Contains("MoveUpDownCor"));
}

TEST_F(FieldMove, AFieldWithNoBubbleNearThePlayLineStaysAndKeepsWaiting) {
    LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n");
    StepFrames(3);
    EXPECT_FALSE(builder_->levelMoving);
    EXPECT_FLOAT_EQ(meshes_->transform()->position().y, 0.0f);
    EXPECT_EQ(holder_->GameStatus(), GameState::WaitForPopup)
        << "nothing listed and no bats: nothing happens";
}

TEST_F(FieldMove, APressDuringTheOpeningMoveSpeedsItUpAndTheEndRestoresTime) {
    LoadLevel(TenRows());
    StepFrames(2);
    ASSERT_TRUE(builder_->levelMoving);
    Click({10.0f, 10.0f});
    // At five times the speed the move needs about 0.05 seconds instead of 0.25, so the 0.2
    // seconds stepped next are ample.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 5.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(builder_->levelMoving);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FieldMove, StopMoveEndsTheMoveAtItsTargetAtOnce) {
    LoadLevel(TenRows());
    StepFrames(2);
    ASSERT_TRUE(builder_->levelMoving);
    // No frame is stepped after this call, so the position and the status must be final when it
    // returns.
    builder_->StopMove();
    EXPECT_FALSE(builder_->levelMoving);
    EXPECT_FLOAT_EQ(meshes_->transform()->position().y, builder_->levelMoveEndPosY);
    EXPECT_EQ(holder_->GameStatus(), GameState::PrePlayBanner);
    EXPECT_TRUE(log_.Contains("Level moving ended by click"));
}

TEST_F(FieldMove, BubblesComingIntoViewScaleUpDuringTheOpeningMove) {
    LoadLevel(TenRows());
    StepSeconds(0.5f);
    for (Ball* ball : FieldBalls()) {
        const float y = ball->transform()->position().y;
        // By now the lowest row has risen from -1.22 to about 0.5, so the rows of this level pass
        // the limit and get checked.
        if (y >= -1.7f) {
            EXPECT_TRUE(ball->scaling()) << y;
        }
    }
}

}  // namespace
