#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/LevelData.h"
#include "field/creatorBall.h"
#include "tests/play/round/RoundScene.h"

namespace {

// Real shots on the play scene: where they settle, what falls after them, and the next shot.
class ShotSettling : public RoundScene {
protected:
    Ball* Shot() const { return controller->newBall ? controller->newBall->GetComponent<Ball>() : nullptr; }

    bool ReadyToShoot() const {
        return mainscript::CurrentStatus() == GameState::Playing && !controller->newBall &&
               !controller->ballFlying && Catapult()->Busy() && Catapult()->Busy()->newBall &&
               !controller->isTweening;
    }
};

// Three full rows, no two touching bubbles alike, as deep as the level's size: a shot straight up
// settles in the row built under them.
TEST_F(ShotSettling, AShotUnderTheLowestRowOfTheSizeSettlesInTheCellUnderIt) {
    Play(
        "MODE 0\nSIZE 11/3\nLIMIT 0/10\nCOLOR LIMIT 3\nSTARS 100/200/300\nCOMPLETE 0\nRANDOMCOLOR 1\n"
        "1 2 3 1 2 3 1 2 3 1 2\n"
        "3 1 2 3 1 2 3 1 2 3\n"
        "1 2 3 1 2 3 1 2 3 1 2\n");
    Shoot();
    const engine::Ref<Ball> shot(Shot());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(StepUntil([this] { return ReadyToShoot(); }, 5.0f));
    ASSERT_TRUE(shot);
    const Square* cell = shot->square();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->CompareTag("Mesh")) << "a cell of the field, not " << cell->thisName;
    EXPECT_EQ(cell->row, 3);
    EXPECT_EQ(cell->Busy(), shot.Get());
    EXPECT_FALSE(shot->falling);
    EXPECT_EQ(shot->transform()->parent(), controller->Balls->transform());
}

// A shot whose search finds no free cell within reach is removed; the round goes on and the next
// shot leaves the launcher.
TEST_F(ShotSettling, AfterTheSnappingCapTheNextShotLaunches) {
    Play(Level(0, 0, 10, kBlueRed));
    Shoot();
    Ball* lost = Shot();
    ASSERT_NE(lost, nullptr);
    const engine::Ref<Ball> lostRef(lost);
    // Carried off far to the side of the field, where no cell is within 15 units, and stopped there.
    lost->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    controller->showTargetPositionBall = false;
    lost->StopBall(true);
    ASSERT_TRUE(StepUntil([&] { return !lostRef; }, 3.0f));
    EXPECT_FALSE(controller->ballFlying);
    ASSERT_TRUE(StepUntil([this] { return ReadyToShoot(); }, 5.0f));

    Ball* next = Catapult()->Busy();
    const float moves = LevelData::LimitAmount();
    Shoot();
    EXPECT_EQ(Shot(), next);
    EXPECT_TRUE(next->setTarget);
    EXPECT_EQ(LevelData::LimitAmount(), moves - 1.0f);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::BlockedGame);
}

// The shot bursts the blue bubbles that held the red one of the second row; the red one was shoved
// up by the shot's impact when the field looked at what still hangs, but it falls all the same.
TEST_F(ShotSettling, ARowOneBubbleThatLosesItsHoldFalls) {
    Play(Level(0, 0, 10, "0 0 0 0 1 1 0 0 0 0 5\n0 0 0 0 1 3\n", "RANDOMCOLOR 1\n"));
    const engine::Ref<Ball> red(creatorBall::Instance()->GetSquare(1, 5)->Busy());
    const engine::Ref<Ball> yellow(creatorBall::Instance()->GetSquare(0, 10)->Busy());
    ASSERT_TRUE(red && yellow);
    ASSERT_EQ(Catapult()->Busy()->itemKind()->color, BallColor::BLUE);
    Shoot();
    ASSERT_TRUE(StepUntil([this] { return ReadyToShoot(); }, 5.0f));
    EXPECT_TRUE(!red || red->falling) << "the red bubble still hangs with nothing holding it";
    ASSERT_TRUE(yellow);
    EXPECT_FALSE(yellow->falling);
}

}  // namespace
