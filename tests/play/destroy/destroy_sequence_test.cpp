/*
 * Destroys hand-picked groups of bubbles on small fields and checks the pace, the score, the
 * opening of ice and frog stages, and the combo clips. The fixture first enters a group with
 * AbouteToDestroy and then passes the same list to destroyBallsArray, whose work goes on as the
 * tests step physics or time. Scores are sums of 10, 20, 30 and so on by place in the order. The
 * last suite skips the field and sets the combo count directly, reading the clips recorded by the
 * base scene.
 */
#include <vector>

#include "engine/core/Random.h"
#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

class DestroySequence : public DestroyScene {
protected:
    // Enters the bubbles and hands them to the destruction, as the group search does.
    void Destroy(const std::vector<engine::Ref<Ball>>& group, bool byPower = false) {
        controller_->AbouteToDestroy(group, byPower);
        controller_->destroyBallsArray(group, 0.00001f, byPower, [this] { ++callbacks_; });
    }

    // Counts a bubble as gone when its reference has turned null or when it is marked destroyed
    // but its object is still there. An empty cell in the list would count as gone from the start.
    static int Gone(const std::vector<engine::Ref<Ball>>& balls) {
        int gone = 0;
        for (const auto& ref : balls)
            gone += !ref || ref->Destroyed();
        return gone;
    }

    // Counts the runs of the completion callback, so a test can tell that a group finished exactly
    // once.
    int callbacks_ = 0;
};

TEST_F(DestroySequence, AGroupGoesOneBubblePerPhysicsStepNumberedForTheScore) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED, GREEN}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    auto listedTwice = group;
    // Four entries now name three bubbles, so the sequence has to skip the repeat.
    listedTwice.push_back(group[1]);
    std::vector<int32_t> order;
    for (const auto& ref : group)
        order.push_back(ref->scoreCombo);

    Destroy(listedTwice);
    for (int step = 1; step <= 3; ++step) {
        PhysicsStep();
        EXPECT_EQ(Gone(group), step) << "after physics step " << step;
    }
    EXPECT_EQ(mainscript::Score(), 10 + 20 + 30);
    EXPECT_EQ(callbacks_, 1);
    EXPECT_TRUE(controller_->allToDestroyBalls.empty());
    // The extra frames leave time for a second turn of the repeated bubble; a total still at 60
    // shows it had none.
    StepFrames(30);
    EXPECT_EQ(mainscript::Score(), 60) << "the bubble listed twice is destroyed once";
    EXPECT_NE(At(1, 3), nullptr);
}

// allToDestroyBalls maps a bubble to its by-power flag. The second call passes false, yet the
// stored value is still true, and the stone is refused even by power.
TEST_F(DestroySequence, TheTableEntersABubbleOnceAndNeverAStone) {
    Field({{BLUE, STONE, RED}});
    controller_->AbouteToDestroy(At(0, 0), true);
    controller_->AbouteToDestroy(At(0, 0), false);
    controller_->AbouteToDestroy(At(0, 1), true);
    ASSERT_EQ(controller_->allToDestroyBalls.size(), 1u);
    EXPECT_TRUE(controller_->allToDestroyBalls.at(At(0, 0))) << "the first entry's flag stays";
    EXPECT_EQ(controller_->allDestroyedBalls.size(), 1u);
}

TEST_F(DestroySequence, SameColouredFrogsGoLastHalfASecondLater) {
    // The red frog touches the right end of the group and the blue frog the left end, so both are
    // opened by the same destruction but differ in colour.
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {FROG_BLUE, RED, RED, RED, FROG_RED}});
    const auto group = Cells({{1, 1}, {1, 2}, {1, 3}});
    const engine::Ref<Ball> redFrog = At(1, 4);
    const engine::Ref<Ball> blueFrog = At(1, 0);

    Destroy(group);
    for (int step = 0; step < 3; ++step)
        PhysicsStep();
    EXPECT_EQ(Gone(group), 3);
    EXPECT_FALSE(redFrog->Destroyed()) << "the frog waits for the others";
    EXPECT_EQ(redFrog->itemKind(), Kind(RED)) << "it has opened one stage";
    // The two waits bracket the half second: the frog is still there after 0.4 s and gone after
    // 0.6 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(redFrog->Destroyed());
    StepSeconds(0.2f);
    EXPECT_TRUE(!redFrog || redFrog->Destroyed());
    // The frog takes the fourth place in the count and so adds 40, for 100 in all.
    EXPECT_EQ(mainscript::Score(), 10 + 20 + 30 + 40);
    ASSERT_TRUE(blueFrog);
    EXPECT_FALSE(blueFrog->Destroyed()) << "a frog of another colour only opens a stage";
    EXPECT_EQ(blueFrog->itemKind(), Kind(BLUE));
}

TEST_F(DestroySequence, IceInAMatchOpensAStageAndStays) {
    // The green bubble keeps the second ice bubble from touching the group.
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {RED, RED, ICE_RED, GREEN, ICE_RED}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    const engine::Ref<Ball> iceInGroup = At(1, 2);
    const engine::Ref<Ball> iceApart = At(1, 4);

    Destroy(group);
    StepSeconds(0.5f);
    EXPECT_EQ(Gone(group), 2);
    ASSERT_TRUE(iceInGroup);
    EXPECT_FALSE(iceInGroup->Destroyed());
    EXPECT_EQ(iceInGroup->itemKind(), Kind(RED)) << "its ice has opened";
    EXPECT_EQ(iceApart->itemKind(), Kind(ICE_RED)) << "ice away from the group stays shut";
    // Opening the ice earns nothing, so two bubbles give 30.
    EXPECT_EQ(mainscript::Score(), 10 + 20);
}

TEST_F(DestroySequence, ByPowerIceGoesWithTheGroup) {
    Field({{BLUE, BLUE, BLUE, BLUE}, {RED, ICE_RED, RED}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    Destroy(group, true);
    StepSeconds(0.5f);
    EXPECT_EQ(Gone(group), 3);
}

TEST_F(DestroySequence, EverySixthDestroyedBubblePlaysARandomComboClip) {
    // A fixed seed makes the drawn clips the same in every run.
    engine::Random::InitState(7);
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE},
           {RED, RED, RED, RED, RED, RED, RED, RED, RED, RED},
           {RED, RED}});
    // Odd rows hold ten cells.
    std::vector<std::pair<int, int>> cells;
    for (int col = 0; col < 10; ++col)
        cells.emplace_back(1, col);
    cells.emplace_back(2, 0);
    cells.emplace_back(2, 1);
    const auto group = Cells(cells);

    Destroy(group);
    // A bubble's clip sounds as its turn begins, one physics step before it goes.
    for (int step = 1; step <= 12; ++step) {
        PhysicsStep();
        // The sixth turn begins at step 5 and the twelfth at step 11, so steps 5 to 10 expect one
        // clip and steps 11 and 12 expect two.
        const size_t expected = step >= 11 ? 2 : step >= 5 ? 1 : 0;
        EXPECT_EQ(clips_.size(), expected) << "after bubble " << step;
    }
    for (int clip : clips_) {
        EXPECT_GE(clip, 0);
        EXPECT_LE(clip, 3) << "only the first four combo clips are drawn";
    }
}

struct ComboCase {
    int32_t combo;
    std::vector<int> clips;
};

class ComboClips : public DestroyScene, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboClips, SettingTheComboPlaysItsClip) {
    controller_->ComboCount(GetParam().combo);
    EXPECT_EQ(controller_->ComboCount(), GetParam().combo);
    EXPECT_EQ(clips_, GetParam().clips);
}

// Combo 1 plays clip 0 and combo 5 clip 4, one below the count; 6 and 9 both play clip 4 followed
// by clip 3, and 0 plays nothing.
INSTANTIATE_TEST_SUITE_P(Combos, ComboClips,
                         ::testing::Values(ComboCase{0, {}}, ComboCase{1, {0}}, ComboCase{2, {1}},
                                           ComboCase{5, {4}}, ComboCase{6, {4, 3}}, ComboCase{9, {4, 3}}));

}  // namespace
