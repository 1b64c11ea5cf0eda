#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LockLevelRounded.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

namespace {

class RoundLevelTest : public engine::test::PlayTest {
protected:
    // Plays a shipped level up to the moment the player may shoot.
    void Open(int number) {
        PlayShippedLevel(number);
        ASSERT_TRUE(GameEvent::Instance);
        ASSERT_TRUE(
            StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.0f));
        GameEvent::Instance->GameStatus(GameState::Playing);
        StepSeconds(1.0f);
    }

    static int FieldBubbles() { return engine::GameObject::Find("-Meshes/-Ball")->transform()->childCount(); }
};

// The hanging check that follows a shot keeps a whole field up, on a Round level (the wheel hangs from the
// cell above its centre) as on a Top level.
TEST_F(RoundLevelTest, TheFirstHangingCheckDropsNothingFromAWholeField) {
    for (const int level : {4, 9, 3}) {
        SCOPED_TRACE(level);
        Open(level);
        const int before = FieldBubbles();
        ASSERT_GT(before, 0);
        mainscript::Instance()->CheckFallBalls();
        StepFrames(2);
        // The wheel's centre has no links of its own and is judged apart; every coloured bubble stays.
        int fallen = 0;
        for (const auto& ball : mainscript::Instance()->fallingBalls) {
            if (ball && ball->itemKind() && ball->itemKind()->itemType != BallItemType::Rotation) ++fallen;
        }
        EXPECT_EQ(fallen, 0);
        EXPECT_GE(FieldBubbles(), before - 1);
    }
}

TEST_F(RoundLevelTest, ARoundLevelsFieldCarriesTheWheel) {
    Open(4);
    ASSERT_NE(LockLevelRounded::Instance(), nullptr);
    EXPECT_EQ(LockLevelRounded::Instance()->gameObject(), engine::GameObject::Find("-Meshes"));
}

}  // namespace
