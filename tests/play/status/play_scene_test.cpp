#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "field/LevelData.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

namespace {

// Level 1 on the play scene, its field in place and play under way.
class StatusOnPlaySceneTest : public engine::test::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        PlayShippedLevel(1);
        ASSERT_TRUE(GameEvent::Instance);
        ASSERT_TRUE(
            StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.0f));
        GameEvent::Instance->GameStatus(GameState::Playing);
    }
};

// Won with no moves left: every bubble leaves the field and
// the pot, and the win window follows without the sequence having to give up on a bubble.
TEST_F(StatusOnPlaySceneTest, ClearsTheWholeFieldAndOpensTheWinWindow) {
    PlayShippedLevel(1);
    ASSERT_TRUE(GameEvent::Instance);
    ASSERT_TRUE(
        StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.0f));
    mainscript::Instance()->stars = 1;
    LevelData::LimitAmount(0);
    GameEvent::Instance->GameStatus(GameState::Playing);

    engine::logging::Capture log;
    GameEvent::Instance->GameStatus(GameState::WinProccess);
    ASSERT_TRUE(StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::WinMenu; }, 15.0f));
    EXPECT_FALSE(log.Contains("after waiting 5 s"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(engine::GameObject::Find("-Meshes/-Ball")->transform()->childCount(), 0);
    EXPECT_EQ(engine::GameObject::FindWithTag("Ball"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("-Rotating")->transform()->childCount(), 0);
    // The bubbles scored in the pot during the win count for its stars.
    EXPECT_GE(mainscript::Instance()->stars, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Level.001.StarsCount"), mainscript::Instance()->stars);
}

TEST_F(StatusOnPlaySceneTest, OutOfMovesShowsTheSceneNoticeThenTheFailOffer) {
    engine::GameObject* notice =
        engine::GameObject::Find("Canvas")->transform()->Find("OutOfMoves")->gameObject();
    LevelData::LimitAmount(0);
    engine::logging::Capture log;
    GameEvent::Instance->GameStatus(GameState::OutOfMoves);
    StepSeconds(0.5f);
    EXPECT_TRUE(notice->activeSelf());
    ASSERT_TRUE(StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PreFailed; }, 2.0f));
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // the lose line itself
}

}  // namespace
