#include <glm/vec2.hpp>

#include "meta/BoostType.h"
#include "tests/play/round/RoundScene.h"

namespace {

class MagicShot : public RoundScene {};

// A magic-boost shot released into a field of two colours: the colour of the bubble it was aimed at
// leaves the field, and play comes back.
TEST_F(MagicShot, RecoloursTheAimedColourAndPlayComesBack) {
    Play(Level(0, 0, 10, kBlueRed));
    Catapult()->Busy()->SetBoost(BoostType::Magic);
    const glm::vec2 screen = ToScreen({0.1f, 0.5f, 0.f});
    PointerDown(screen);
    StepFrames(1);
    PointerUp(screen);
    StepFrames(1);
    ASSERT_TRUE(controller->targetBall) << "the aim ends on a bubble";
    const BallColor aimed = ColorOf(controller->targetBall.Get());

    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::Playing; }, 5.0f));
    StepSeconds(0.5f);
    int left = 0;
    for (const Ball* ball : controller->BallsInScreen()) {
        ++left;
        EXPECT_NE(ColorOf(ball), aimed);
    }
    EXPECT_EQ(left, 21) << "no bubble of the field was destroyed";
}

}  // namespace
