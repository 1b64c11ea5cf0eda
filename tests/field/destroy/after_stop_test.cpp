/*
 * Runs the step that follows a shot's stop on hand-built fields and checks which bubbles go, what
 * they score and whether play resumes. Each test lays out rows of kinds, settles one of the placed
 * bubbles as the shot, then steps time because removal takes several frames. References to the
 * bubbles are taken before settling, since a cell may no longer lead to its bubble afterwards.
 */
#include <utility>
#include <vector>

#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

// A bubble that has just settled in a cell of the field runs the step after its stop, as the shot
// bubble does once it has snapped.
class AfterStop : public DestroyScene {
protected:
    void Settle(Ball* shot) {
        controller_->latestLaunchedBall = shot;
        shot->AfterStopBall();
    }

    // A bubble counts as gone once it is marked destroyed, even if its object is still there to
    // finish its removal.
    static bool Gone(const engine::Ref<Ball>& ref) { return !ref || ref->Destroyed(); }
};

TEST_F(AfterStop, ThreeOfAColourAreDestroyedAndScore10_20_30) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED, GREEN}});
    const auto reds = Cells({{1, 0}, {1, 1}, {1, 2}});
    Settle(At(1, 2));
    StepSeconds(0.5f);
    for (const auto& ref : reds)
        EXPECT_TRUE(Gone(ref));
    // The score per bubble grows by ten within a group, so three give 60. The blue row above adds
    // nothing.
    EXPECT_EQ(mainscript::Score(), 10 + 20 + 30);
    EXPECT_TRUE(Gone(reds[2]) && At(1, 3) != nullptr) << "the green bubble stays";
}

TEST_F(AfterStop, TwoAreEnoughWithTheColourBoost) {
    Field({{GREEN}, {RED}});
    Ball* shot = At(1, 0);
    // The shot and the one green bubble above it make a pair. The boost makes that enough, for 10
    // + 20 = 30.
    shot->colorBoost = true;
    const auto pair = Cells({{0, 0}, {1, 0}});
    Settle(shot);
    StepSeconds(0.5f);
    EXPECT_TRUE(Gone(pair[0]));
    EXPECT_TRUE(Gone(pair[1]));
    EXPECT_EQ(mainscript::Score(), 10 + 20);
}

TEST_F(AfterStop, IceOfTheShotsColourOpensAStage) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {ICE_RED, RED, ICE_BLUE}});
    const engine::Ref<Ball> sameColour = At(1, 0);
    const engine::Ref<Ball> otherColour = At(1, 2);
    Settle(At(1, 1));
    StepFrames(2);
    // The matching ice has turned into a plain red bubble beside the shot, but two reds are no
    // group, so the shot stays.
    EXPECT_EQ(sameColour->itemKind(), Kind(RED));
    EXPECT_EQ(otherColour->itemKind(), Kind(ICE_BLUE));
    EXPECT_FALSE(At(1, 1)->Destroyed()) << "nothing matched";
}

TEST_F(AfterStop, APowerBubbleBesideTheShotRunsAndTakesTheShotAlong) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {GREEN, RED, MOVES}});
    const engine::Ref<Ball> shot = At(1, 1);
    Settle(shot.Get());
    // The three extra moves raise the limit from 20 to 23 within the call itself, before a frame
    // has passed.
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 23.0f);
    EXPECT_TRUE(shot->anyDestroy);
    StepFrames(2);
    EXPECT_TRUE(Gone(shot));
    EXPECT_TRUE(Gone(At(1, 2)));
}

TEST_F(AfterStop, AFireBubbleBesideAShotThatMadeNoGroupStillEndsTheRound) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {GREEN, RED, FIRE}});
    holder_->GameStatus(GameState::BlockedGame);  // as while a shot's round runs
    Settle(At(1, 1));
    // The wait is limited to three seconds and yields false on timeout, so a round that never ends
    // fails the test instead of hanging it.
    EXPECT_TRUE(StepUntil([this] { return holder_->GameStatus() == GameState::Playing; }, 3.0f))
        << "play stayed blocked after the shot";
}

TEST_F(AfterStop, AfterAFireBlastTheNextShotsRoundEndsToo) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}, {GREEN, RED, FIRE, 0, 0, 0, GREEN}});
    auto playResumes = [this] { return holder_->GameStatus() == GameState::Playing; };
    // The first shot sits beside the fire bubble at column 2. The second, at column 6, is far from
    // it, so it shows that the blast left nothing behind that blocks a later round.
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{1, 1}, {1, 6}}) {
        holder_->GameStatus(GameState::BlockedGame);  // as while a shot's round runs
        Settle(At(row, col));
        EXPECT_TRUE(StepUntil(playResumes, 3.0f)) << "play stayed blocked after the shot at column " << col;
    }
}

}  // namespace
