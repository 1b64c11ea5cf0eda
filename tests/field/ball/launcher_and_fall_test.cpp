/*
 * Follows single bubbles out of play: falling off the field, being fired away when left over, and
 * being recycled from the launcher, plus the timed lock on launching. SetUp lays out a small
 * two-row field, and each test then acts on a Ball directly and reads the result from its
 * components, its former cell, the controller and the mainscript statics. A bubble that is
 * expected to disappear is held in an engine::Ref, which turns false once the object is gone, so
 * the raw pointer must not be used after that.
 */
#include <set>

#include "engine/physics/Rigidbody2D.h"
#include "field/Falling.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

class BallLife : public FieldScene {
protected:
    // The base SetUp has to run first, because LoadLevel writes into the temporary folder and
    // attaches the builder to objects made there.
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3 1 3\n3 1 3 1\n");
    }

    Ball* LauncherBall() { return builder_->createBall({0.0f, -4.0f, 0.0f}, BallColor::RED, true, 1); }
};

TEST_F(BallLife, FallingDetachesTheBubbleFromItsCellAndTheField) {
    Square* cell = builder_->GetSquare(1, 1);
    Ball* ball = cell->Busy();
    ASSERT_NE(ball, nullptr);
    // Raised by hand so that the later check shows StartFall clearing it.
    ball->setTarget = true;
    ball->StartFall();
    EXPECT_TRUE(ball->falling);
    EXPECT_TRUE(ball->CompareTag("Destroy"));
    EXPECT_FALSE(ball->enabled());
    EXPECT_EQ(cell->Busy(), nullptr);
    EXPECT_FALSE(ball->setTarget);
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    EXPECT_EQ(ball->gameObject()->layer(), Ball::kLayerFalling);
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->gravityScale(), 1.2f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_TRUE(ball->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_NE(ball->GetComponent<Falling>(), nullptr);
}

TEST_F(BallLife, ASecondFallHasNoEffectAndTheSidewaysPushIsAWholeNumberFromMinusTwoToOne) {
    std::set<int> pushes;
    for (Ball* ball : FieldBalls()) {
        ball->StartFall();
        const float push = ball->GetComponent<engine::Rigidbody2D>()->velocity().x;
        EXPECT_FLOAT_EQ(push, std::round(push));
        // The set is ordered, so begin and rbegin below give the smallest and the largest push
        // seen.
        pushes.insert(static_cast<int>(push));
        ball->StartFall();
        EXPECT_FLOAT_EQ(ball->GetComponent<engine::Rigidbody2D>()->velocity().x, push);
        EXPECT_EQ(ball->GetComponents<Falling>().size(), 1u);
    }
    EXPECT_GE(*pushes.begin(), -2);
    EXPECT_LE(*pushes.rbegin(), 1);
}

TEST_F(BallLife, ATopRowTargetLeavesAStarWhenItFalls) {
    const size_t before = engine::GameObject::FindGameObjectsWithTag("TargetStar").size();
    Ball* target = builder_->GetSquare(0, 0)->Busy();
    ASSERT_TRUE(target->isTarget);
    target->StartFall();
    // This second bubble is in row 1 and is no target, so the count may grow by one star, not two.
    builder_->GetSquare(1, 0)->Busy()->StartFall();
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("TargetStar").size(), before + 1);
}

TEST_F(BallLife, ALeftoverLauncherBubbleIsFiredUpAndGoneAfterAShortWhile) {
    Ball* ball = LauncherBall();
    StepFrames(1);
    const engine::Ref<Ball> ref(ball);
    const int scoreBefore = mainscript::Score();
    // The score gained on removal is ten times the combo, so 5 gives the 50 points checked at the
    // end.
    ball->scoreCombo = 5;
    ball->PushBallAFterWin();
    EXPECT_TRUE(ball->CompareTag("Destroy"));
    EXPECT_TRUE(ball->setTarget);
    EXPECT_FALSE(ball->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_GE(ball->target.x, -3.0f);
    EXPECT_LE(ball->target.x, 2.0f);
    EXPECT_FLOAT_EQ(ball->target.y, 2.0f);
    // The two steps bracket the removal: still alive after 0.2 seconds, gone by 0.4.
    StepSeconds(0.2f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(mainscript::Score(), scoreBefore + 5 * 10) << "it scores as it goes";
}

TEST_F(BallLife, RecyclingTakesAMoveAndRemovesTheBubbleWithoutScoring) {
    Ball* ball = LauncherBall();
    const engine::Ref<Ball> ref(ball);
    // A pending entry is planted so that the list being empty afterwards proves something.
    controller_->destroyingBalls.emplace_back(builder_->GetSquare(0, 0)->Busy());
    const float moves = LevelData::LimitAmount();
    ball->RecycleBall();
    StepFrames(1);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), moves - 1);
    EXPECT_TRUE(controller_->destroyingBalls.empty());
    EXPECT_FALSE(ref);
    EXPECT_EQ(mainscript::Score(), 0);
}

TEST_F(BallLife, TheLaunchLockIsLiftedAfterTwoSeconds) {
    Ball* ball = LauncherBall();
    mainscript::StopControl = true;
    ball->StartRoutine(ball->AllowLaunchBall());
    // Stepping to 1.9 and then 2.1 seconds brackets the two-second wait.
    StepSeconds(1.9f);
    EXPECT_TRUE(mainscript::StopControl);
    StepSeconds(0.2f);
    EXPECT_FALSE(mainscript::StopControl);
}

}  // namespace
