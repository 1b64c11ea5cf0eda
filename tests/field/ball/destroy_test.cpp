/*
 * Follows a bubble through destroy and records each colour announced by the static OnDestroy
 * event, so a repeated or unwanted announcement shows up in the list.
 */
#include <vector>

#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

class BallDestroy : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n");
        Ball::OnDestroy.Add(
            Ball::BallDestroyedHandler::FromCallable([this](BallColor c) { colours_.push_back(c); }));
    }

    std::vector<BallColor> colours_;
};

TEST_F(BallDestroy, ADestroyedBubbleIsHiddenAnnouncedScoredAndRemovedOnce) {
    Ball* ball = MakeBall(RED);
    const engine::Ref<Ball> ref(ball);
    ball->scoreCombo = 3;
    int called = 0;
    ball->destroy(false, {}, [&called] { ++called; });
    // The second call must do nothing: one colour, one callback and a score of 30 remain. The
    // object itself lasts until the next frame, so its state can still be read here.
    ball->destroy();
    EXPECT_TRUE(ball->Destroyed());
    EXPECT_EQ(ball->gameObject()->layer(), 0) << "its name begins with \"ball\"";
    EXPECT_EQ(colours_, std::vector<BallColor>{BallColor::RED});
    EXPECT_EQ(mainscript::Score(), 30);
    EXPECT_EQ(called, 1);
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(BallDestroy, AStoneSurvivesAMatchButNotAPower) {
    Ball* stone = MakeBall(STONE);
    // A refused call leaves destroyStarted false, so the later call with true can still go
    // through.
    stone->destroy(false);
    EXPECT_FALSE(stone->destroyStarted);
    EXPECT_TRUE(colours_.empty());
    stone->destroy(true);
    EXPECT_TRUE(stone->destroyStarted);
    EXPECT_EQ(colours_, std::vector<BallColor>{BallColor::Unbreakable});
}

}  // namespace
