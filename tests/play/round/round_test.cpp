/*
 * Plays rounds on small level texts and checks when play begins, when a level is won or runs out
 * of moves, how stars and progress follow the score, and what a win stores in the preferences.
 * Play loads a level and returns once the launcher is ready. From there a test either sets the
 * state by hand, with StartShot in place of a real shot, or fires with Shoot. Statuses change as
 * frames pass, so a test steps or waits before it looks at the outcome.
 */
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "field/LevelData.h"
#include "tests/play/round/RoundScene.h"

namespace {

// These go into the MODE entry of the level text and the next line's into its COMPLETE entry;
// Level takes them in that order.
constexpr int kTop = 0, kRescuePets = 2;
constexpr int kTargets = 0, kClearField = 1;

// ShotRoundTest below is an alias of this class, so both suites share one fixture and differ only
// in the name reported.
class RoundTest : public RoundScene {};
// Rounds that start with a real shot.
using ShotRoundTest = RoundTest;

TEST_F(RoundTest, PlayStartsAFrameAfterTheBannerWithTheLauncherLoaded) {
    std::vector<GameState> seen;
    // Added before Play so that the statuses sent while the level loads are recorded. Only the
    // last two are compared, whatever came before them.
    GameEvent::OnStatus.Add(
        GameEvent::GameStatusHandler::FromCallable([&seen](GameState status) { seen.push_back(status); }));
    Play(Level(kTop, kTargets, 10, kBlueRed));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], GameState::PrePlayBanner);
    EXPECT_EQ(seen.back(), GameState::Playing);
    EXPECT_EQ(controller->lauchingBall.Get(), Catapult()->Busy());
    EXPECT_FALSE(Second()->Busy()->newBall);
    EXPECT_EQ(First()->Busy(), nullptr) << "no third bubble without the extra-switch boost";
}

TEST_F(RoundTest, OutOfMovesOnlyOnceTheLastShotsRoundHasEnded) {
    Play(Level(kTop, kTargets, 1, kBlueRed));
    // The shot is marked as under way before the moves drop to zero. In the other order the level
    // would be in play with no moves left and no shot to wait for.
    StartShot();
    LevelData::LimitAmount(0);
    StepSeconds(1.5f);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::BlockedGame) << "the shot is still on its way";

    // The round ends, but a bubble of the shot is still being destroyed while another one goes.
    Ball* pending = Catapult()->Busy();
    // An entry in this list holds back the end of the level even after the round has ended and
    // play is back.
    controller->destroyingBalls.emplace_back(pending);
    controller->BlockGame(BallColor::BLUE);
    engine::GameObject::Find("-Meshes/-Ball")->transform()->GetChild(0)->GetComponent<Ball>()->destroy();
    controller->NewRound();
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::Playing; }, 1.0f));
    EXPECT_FALSE(controller->newBall);
    StepSeconds(0.5f);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::Playing) << "play is blocked by the destruction";

    engine::logging::Capture log;
    // With the pending bubble reported as gone, nothing delays the end any longer and the status
    // follows within two frames.
    pending->Destroyed(true);
    StepFrames(2);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::OutOfMoves);
    EXPECT_TRUE(log.Contains("行动次数用完了"));
}

TEST_F(RoundTest, AShotThatSpendsTheLastMoveAndCompletesTheTargetWins) {
    // One pet among the bubbles: the rescue target counts one.
    Play(Level(kRescuePets, kTargets, 1, "1 3 1 3 47 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1\n"));
    ASSERT_EQ(LevelData::GetTotalTargetCount(), 1);
    StartShot();
    LevelData::LimitAmount(0);
    StepFrames(2);
    engine::logging::Capture log;
    // The target is met while the shot's round is still open and no moves are left. The win is
    // therefore set first, and the NewRound below must not turn it into a loss.
    LevelData::AddTargetCount(1);
    StepFrames(1);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::WinProccess);
    EXPECT_TRUE(log.Contains("过关了"));
    controller->NewRound();
    StepSeconds(1.0f);
    EXPECT_FALSE(log.Contains("行动次数用完了"));
}

TEST_F(RoundTest, AWonLevelWithMovesLeftSendsUpItsLauncherBubblesAndReachesItsResult) {
    Play(Level(kTop, kTargets, 6, kBlueRed));
    controller->stars = 2;
    mainscript::ChangeStatus(GameState::WinProccess);
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::WinMenu; }, 20.0f));
    // The moves left over are used up on the way to the result.
    EXPECT_EQ(LevelData::LimitAmount(), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("Won"), 1);
    // Compared with the controller's final value rather than with the 2 set above, as the stars
    // can still rise with the score.
    EXPECT_EQ(engine::Prefs::GetInt("Level.001.StarsCount"), controller->stars);
}

// The last move bursts the two blue bubbles and leaves four: the level is won, the four drop into the
// pot for their score, and what the win stores is what the player ends with.
TEST_F(ShotRoundTest, ASmallFieldWonOnItsLastMoveStoresItsFinalScoreAndStars) {
    // The extra STARS line comes after the one Level writes and replaces it. The final 160 points
    // then reach the second star at 150; with the usual 200 they would earn only one.
    Play(Level(kTop, kClearField, 1, "3 3 3 3 1 1\n", "RANDOMCOLOR 1\nSTARS 100/150/300\n"));
    Shoot();
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::WinMenu; }, 20.0f));
    // Time for late scores to arrive, so that a result stored too early would differ from the
    // final one.
    StepSeconds(3.0f);
    EXPECT_EQ(mainscript::Score(), 160) << "10 + 20 + 30 for the group, 10 + 20 + 30 + 40 in the pot";
    EXPECT_EQ(controller->stars, 2);
    EXPECT_EQ(engine::Prefs::GetInt("Score1"), mainscript::Score());
    EXPECT_EQ(engine::Prefs::GetInt("Level.001.StarsCount"), controller->stars);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel"), 1);
}

TEST_F(RoundTest, AClearFieldLevelIsWonWithFiveBubblesLeftNotCountingFallingOnes) {
    Play(Level(kTop, kClearField, 10, "1 3 1 3 1 3\n"));
    engine::Transform* field = engine::GameObject::Find("-Meshes/-Ball")->transform();
    ASSERT_EQ(field->childCount(), 6);
    // Six hanging bubbles are one too many, so these frames must not win the level.
    StepFrames(3);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::Playing);
    // Only the flag changes and the bubble stays a child of the field, so the count has to leave
    // it out: 6 - 1 = 5.
    field->GetChild(2)->GetComponent<Ball>()->falling = true;
    StepFrames(1);
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::WinProccess);
}

TEST_F(RoundTest, StarsAtTheirThresholdsEqualScoresIncludedAndNeverLost) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    std::vector<engine::GameObject*> marks;
    // Taken by reference, so the assignment below puts the plain marks in place of the
    // controller's own star objects.
    for (auto& mark : controller->starsObject) {
        marks.push_back(engine::GameObject::Create("StarMark"));
        marks.back()->SetActive(false);
        mark = marks.back();
    }
    struct Case {
        int32_t score;
        int32_t stars;
    };
    // The cases run in turn on one controller with thresholds 100, 200 and 300. Going from 199 to
    // 300 gains two stars in one frame, and the final 0 shows that a lower score takes none away.
    for (const Case& step : {Case{99, 0}, Case{100, 1}, Case{199, 1}, Case{300, 3}, Case{0, 3}}) {
        mainscript::Score(step.score);
        // The stars are brought up to date by a frame, not by setting the score.
        StepFrames(1);
        EXPECT_EQ(controller->stars, step.stars) << "score " << step.score;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(marks[i]->activeSelf(), i < step.stars) << "score " << step.score;
    }
}

TEST_F(RoundTest, StarsOfZeroAreReachedFromTheStart) {
    Play(Level(kTop, kTargets, 10, kBlueRed, "STARS 0/0/0\n"));
    EXPECT_EQ(mainscript::Score(), 0);
    EXPECT_EQ(controller->stars, 3);
    // With a third star at 0 the share is defined as 0.
    EXPECT_EQ(controller->ProgressFraction(), 0.0f);
}

TEST_F(RoundTest, TheProgressIsTheShareOfTheThirdStarAndZeroWithoutOne) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    mainscript::Score(150);
    // 150 of the 300 points for the third star.
    EXPECT_FLOAT_EQ(controller->ProgressFraction(), 0.5f);
    LevelData::star3 = 0;
    EXPECT_EQ(controller->ProgressFraction(), 0.0f);
}

TEST_F(ShotRoundTest, AShotsRoundEndsWithPlayBackAndTheNextBubbleReady) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    // Kept from before the shot, to show that this same bubble moves up into the catapult.
    Ball* next = Second()->Busy();
    Shoot();
    EXPECT_EQ(mainscript::CurrentStatus(), GameState::BlockedGame);
    // The move is spent when the shot leaves, not when its round ends.
    EXPECT_EQ(LevelData::LimitAmount(), 9.0f);
    ASSERT_TRUE(StepUntil(
        [&] {
            return mainscript::CurrentStatus() == GameState::Playing && !controller->newBall &&
                   Catapult()->Busy() == next && next->newBall && Second()->Busy();
        },
        5.0f));
}

TEST_F(ShotRoundTest, TheLastShotEndsOutOfMovesOnceItsRoundIsOver) {
    Play(Level(kTop, kTargets, 1, kBlueRed));
    std::vector<GameState> seen;
    // Added after Play, so the list begins with the shot's own status.
    GameEvent::OnStatus.Add(
        GameEvent::GameStatusHandler::FromCallable([&seen](GameState status) { seen.push_back(status); }));
    Shoot();
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::OutOfMoves; }, 5.0f));
    // The whole sequence is compared: the ending round gives play back once before the lack of
    // moves ends the level.
    EXPECT_EQ(seen,
              (std::vector<GameState>{GameState::BlockedGame, GameState::Playing, GameState::OutOfMoves}));
}

}  // namespace
