/*
 * Tests the field controller on a small loaded level: blocking play while bubbles are being
 * destroyed, holding the field still, counting bats, linking neighbours, filtering field queries
 * and dropping bubbles into the pot. Most tests place entries directly in the controller's lists
 * and then step frames, because its waits are re-checked as time passes. The lists hold references
 * that empty when their bubble goes, so bubbles marked as destroyed and bubbles really gone are
 * distinct cases.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

class FieldController : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        // Three staggered rows with six, five and four bubbles, so the valid columns shrink from 0
        // to 5 in the top row to 0 to 3 in row 2.
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3 1 3\n3 1 3 1 3\n1 3 1 3\n");
        StepFrames(2);
    }

    // The cell must exist, since the square is dereferenced. The bubble itself may be null if the
    // cell is empty.
    Ball* At(int row, int col) const { return builder_->GetSquare(row, col)->Busy(); }
};

TEST_F(FieldController, BlockingLastsWhileADestroyedBubbleIsStillAlive) {
    Ball* pending = At(2, 2);
    // This entry keeps the block up for as long as the bubble is not marked destroyed. Marking it
    // is enough to end the wait on the next frame, and the list is emptied then.
    controller_->destroyingBalls.emplace_back(pending);
    controller_->BlockGame(BallColor::RED);
    EXPECT_TRUE(controller_->block);
    EXPECT_TRUE(controller_->blockCheckStarted);
    StepFrames(3);
    EXPECT_TRUE(controller_->block);
    pending->Destroyed(true);
    StepFrames(1);
    EXPECT_FALSE(controller_->block);
    EXPECT_FALSE(controller_->blockCheckStarted);
    EXPECT_TRUE(controller_->destroyingBalls.empty());
}

TEST_F(FieldController, BlockingWaitsForTheShotsStatusToEndAndIgnoresStones) {
    // The stone stays alive throughout, yet the block ends, so stones in the list are not waited
    // for.
    controller_->destroyingBalls.emplace_back(MakeBall(STONE));
    controller_->destroyingBalls.emplace_back(At(2, 2));
    holder_->GameStatus(GameState::BlockedGame);
    // With the only other pending bubble already marked, just the game status can keep the block
    // up.
    At(2, 2)->Destroyed(true);
    controller_->BlockGame(BallColor::BLUE);
    StepFrames(2);
    EXPECT_TRUE(controller_->block);
    holder_->GameStatus(GameState::Playing);
    StepFrames(1);
    EXPECT_FALSE(controller_->block);
}

TEST_F(FieldController, BlockingEndsAtOnceWhenNothingIsPending) {
    controller_->BlockGame(BallColor::BLUE);
    EXPECT_FALSE(controller_->block);
    EXPECT_FALSE(controller_->blockCheckStarted);
}

TEST_F(FieldController, EveryDestroyedBubbleBlocksPlayThroughTheStaticEvent) {
    Ball* target = At(0, 0);
    // An unfinished entry is needed here. With an empty list the block would end at once and the
    // check below could not see it.
    controller_->destroyingBalls.emplace_back(At(2, 3));
    target->destroy();
    EXPECT_TRUE(controller_->block);
}

TEST_F(FieldController, ThePendingPowerBubblesHoldTheFieldInPlace) {
    controller_->toDestroyPowerBalls.emplace_back(At(2, 2));
    // The null entry stands for a bubble already gone. Asking whether the level can move drops it,
    // so two entries become one, and the live one still refuses the move.
    controller_->toDestroyPowerBalls.emplace_back(nullptr);
    EXPECT_FALSE(controller_->CanMoveLevelDown());
    EXPECT_EQ(controller_->toDestroyPowerBalls.size(), 1u) << "dead entries are purged";
    EXPECT_TRUE(log_.Contains("Fire ball: 1"));
    builder_->MoveLevelDown();
    EXPECT_TRUE(log_.Contains("还有未消除的特殊球，不能下移"));
    engine::Object::Destroy(At(2, 2)->gameObject());
    StepFrames(1);
    EXPECT_TRUE(controller_->CanMoveLevelDown());
}

TEST_F(FieldController, BatsInFlightAreCountedOnceWhileTheyLive) {
    Ball* bat = MakeBall(BAT_BLUE);
    controller_->AddFlyingBall(bat);
    controller_->AddFlyingBall(bat);
    // Adding the bat twice counts once, so with this bubble the total is 2. Removing the bubble
    // leaves 1, and destroying the bat leaves 0 without an explicit removal.
    controller_->AddFlyingBall(At(0, 0));
    EXPECT_EQ(controller_->FlyingBallCount(), 2);
    EXPECT_TRUE(controller_->IsFlyingBall(bat));
    controller_->RemoveFlyingBall(At(0, 0));
    EXPECT_EQ(controller_->FlyingBallCount(), 1);
    engine::Object::Destroy(bat->gameObject());
    StepFrames(1);
    EXPECT_EQ(controller_->FlyingBallCount(), 0);
}

TEST_F(FieldController, NeighbourListsHoldTheTouchingPlacedBubbles) {
    At(1, 2)->falling = true;
    // The lists must come out the same whether they are built for the first time or rebuilt.
    for (bool firstInit : {true, false}) {
        controller_->connectNearBallsGlobal(firstInit);
        const Ball* middle = At(1, 1);
        std::vector<const Ball*> near;
        for (const auto& ref : middle->nearBalls)
            near.push_back(ref.Get());
        EXPECT_EQ(middle->countNEarBalls, static_cast<int>(near.size()));
        // Row 1 is shifted by half a cell, so the bubble at column 1 touches columns 1 and 2 above
        // and below, and columns 0 and 2 beside it. Of those six, the falling one at (1, 2) is
        // left out, which gives five.
        for (const Ball* expected : {At(0, 1), At(0, 2), At(1, 0), At(2, 1), At(2, 2)})
            EXPECT_NE(std::find(near.begin(), near.end(), expected), near.end()) << firstInit;
        EXPECT_EQ(std::find(near.begin(), near.end(), At(1, 2)), near.end())
            << "a falling bubble is left out";
        EXPECT_EQ(std::find(near.begin(), near.end(), middle), near.end());
        EXPECT_EQ(near.size(), 5u);
    }
}

TEST_F(FieldController, FieldQueriesSkipGoneDestroyedFallingAndUnseenBubbles) {
    const size_t all = controller_->AllBalls().size();
    At(0, 0)->Destroyed(true);
    At(0, 1)->falling = true;
    // Moved off the visible field but still placed, so it remains in AllBalls, which loses two,
    // and is missing from BallsInScreen, which loses three.
    At(0, 2)->transform()->SetPosition({0.0f, 6.8f, 0.0f});
    EXPECT_EQ(controller_->AllBalls().size(), all - 2);
    EXPECT_EQ(controller_->BallsInScreen().size(), all - 3);
}

TEST_F(FieldController, ClearingTheFieldSparesTheRotationCentre) {
    Ball* centre = MakeBall(CENTRE);
    controller_->destroyAllballs();
    StepFrames(1);
    ASSERT_EQ(FieldBalls().size(), 1u);
    EXPECT_EQ(FieldBalls()[0], centre);
}

// The side time is the horizontal distance divided by a speed of 9 units per second: from -3.0 to
// -1.5 is 1.5 units, about 0.17 s. A start at 0 needs no sideways move, so its time is only a
// token 0.01 s.
struct PotCase {
    float startX;
    float sideX;
    float sideSeconds;
};

class FallingIntoThePot : public FieldController, public ::testing::WithParamInterface<PotCase> {};

TEST_P(FallingIntoThePot, ABubbleSlidesToThePotsSideThenDropsInAndScores) {
    const PotCase& c = GetParam();
    engine::GameObject* pot = engine::GameObject::Find("-Rotating");
    Ball* ball = At(1, 1);
    // Detached first, so that finding the pot as parent later proves the slide has finished.
    ball->transform()->SetParent(nullptr);
    ball->transform()->SetPosition({c.startX, -3.6f, 0.0f});
    const engine::Ref<Ball> ref(ball);
    // Two bubbles have already arrived, so this one becomes the third and scores 3 * 10 = 30.
    controller_->fallballCount = 2;
    controller_->StartRotate(ball->gameObject());
    StepSeconds(c.sideSeconds * 0.5f);
    if (c.sideX != c.startX) {
        EXPECT_NE(ball->transform()->position().x, c.startX);
    }
    // The extra 0.05 s takes the bubble past the end of its slide, when it is attached to the pot.
    // It may have begun to drop by then, so x is only compared loosely.
    StepSeconds(c.sideSeconds * 0.5f + 0.05f);
    EXPECT_NEAR(ball->transform()->position().x, c.sideX, 0.3f);
    EXPECT_EQ(ball->transform()->parent(), pot->transform());
    const int scoreBefore = mainscript::Score();
    StepSeconds(0.85f);
    EXPECT_EQ(controller_->fallballCount, 3);
    EXPECT_EQ(mainscript::Score(), scoreBefore + 3 * 10) << "it scores by its arrival order";
    StepFrames(1);
    EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Sides, FallingIntoThePot,
                         ::testing::Values(PotCase{-3.0f, -1.5f, 1.5f / 9.0f},
                                           PotCase{3.3f, 1.5f, 1.8f / 9.0f}, PotCase{0.0f, 0.0f, 0.01f},
                                           PotCase{0.6f, 1.5f, 0.9f / 9.0f}));

}  // namespace
