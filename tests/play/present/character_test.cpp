/*
 * Checks which animation the play scene's character shows as player-state events, shots and game
 * statuses reach it. The fixture looks the character up once the base set-up has built the scene,
 * and each test then drives it with the finger, an event, a status or a direct call and reads the
 * armature back. The expected poses follow from the number of frames stepped, so inserting a step
 * moves all later checks of that test.
 */
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "field/common/EventCenter.h"
#include "play/PlayerControl.h"
#include "tests/play/present/PresentScene.h"

namespace {

class CharacterTest : public PresentScene {
protected:
    void SetUp() override {
        PresentScene::SetUp();
        engine::GameObject* character = engine::GameObject::Find("Character");
        // A failed ASSERT here ends the set-up and keeps the test body from running, so the tests
        // use both pointers unchecked.
        ASSERT_NE(character, nullptr);
        control = character->GetComponent<PlayerControl>();
        armature = character->GetComponent<engine::Armature>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(armature, nullptr);
    }

    const std::string& Playing() const { return armature->lastAnimationName(); }

    // The shot's message, without the round that follows a real shot (its return to play would
    // stand the character up early).
    void Shoot() {
        // The expectation follows with no frame between, so the pose has to change inside
        // sendEvent itself.
        EventCenter::sendEvent(GameEventId::Shoot, static_cast<int32_t>(0));
        EXPECT_EQ(Playing(), "attack-01");
    }

    PlayerControl* control = nullptr;
    engine::Armature* armature = nullptr;
};

TEST_F(CharacterTest, EveryPoseHasItsAnimationAndStandingLoops) {
    for (const std::string& name : control->animationNames) EXPECT_TRUE(armature->HasAnimation(name)) << name;
    EXPECT_EQ(Playing(), "stangby");
    StepSeconds(3.f);
    EXPECT_TRUE(armature->IsPlaying("stangby"));
}

TEST_F(CharacterTest, AimingAndShootingShowTheAimAndTheThrow) {
    // Four units straight above the launcher's bubble.
    const glm::vec2 up = At(*launcherBall) + glm::vec2(0.f, 4.f);
    Aim(up);
    EXPECT_EQ(Playing(), "aim");
    Release(up);
    EXPECT_TRUE(StepUntil([this] { return Playing() == "attack-01"; }, 0.2f));
}

TEST_F(CharacterTest, AThrowRecoversAtAThirdOfASecondAndStandsAgainAfterIt) {
    Shoot();
    // An aim during the throw is not shown.
    EventCenter::sendEvent(GameEventId::PlayerState, static_cast<int32_t>(PlayerAnimState::Aim));
    // Frames of 1/60 s: the recovery starts at 0.333 s (frame 20), the standing at 0.593 s (frame 36).
    StepFrames(19);
    // The running totals are 19 frames (0.317 s), 21 (0.350 s), 35 (0.583 s) and 37 (0.617 s), one
    // frame to either side of each change.
    EXPECT_EQ(Playing(), "attack-01");
    StepFrames(2);
    EXPECT_EQ(Playing(), "huifu");
    StepFrames(14);
    EXPECT_EQ(Playing(), "huifu");
    StepFrames(2);
    EXPECT_EQ(Playing(), "stangby");
}

TEST_F(CharacterTest, AThrowThatEndsTheMovesEndsSad) {
    Shoot();
    GameEvent::Instance->GameStatus(GameState::OutOfMoves);
    // Just past the 0.593 s at which a throw would otherwise go back to standing.
    StepSeconds(0.62f);
    EXPECT_EQ(Playing(), "sad");
}

TEST_F(CharacterTest, AWinStaysHappy) {
    GameEvent::Instance->GameStatus(GameState::WinProccess);
    StepFrames(1);
    EXPECT_EQ(Playing(), "happy");
    for (PlayerAnimState pose : {PlayerAnimState::Idle, PlayerAnimState::Aim})
        EventCenter::sendEvent(GameEventId::PlayerState, static_cast<int32_t>(pose));
    StepSeconds(2.f);
    EXPECT_TRUE(armature->IsPlaying("happy"));
}

TEST_F(CharacterTest, TheEnergyBallPoseHasNoAnimationAndOnlyLogs) {
    engine::logging::Capture log;
    // The capture has to exist before this call to hold its message; the pose shown before stays.
    control->State(PlayerAnimState::EnegyBall);
    EXPECT_TRUE(log.Contains("has no animation"));
    EXPECT_EQ(Playing(), "stangby");
}

}  // namespace
