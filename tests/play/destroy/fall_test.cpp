/*
 * Checks what becomes of bubbles when a group above them is destroyed: those cut off leave their
 * cells, fall and score in the pot, a bat flies, and those still linked to the top stay. The
 * falling tests enter a group, start its destruction and step frames until the outcome shows. The
 * last test runs the re-binding of cells to bubbles on its own.
 */
#include <algorithm>
#include <vector>

#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

class Fall : public DestroyScene {};

TEST_F(Fall, DetachedBubblesFallNumberedInFallOrderAndScoreInThePot) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED}, {GREEN, GREEN, BAT_RED}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    const auto hanging = Cells({{2, 0}, {2, 1}});
    const engine::Ref<Ball> bat = At(2, 2);
    controller_->AbouteToDestroy(group, false);
    controller_->destroyBallsArray(group, 0.00001f, false, {});

    ASSERT_TRUE(StepUntil([&] { return hanging[0]->falling && hanging[1]->falling; }, 1.0f));
    EXPECT_EQ(mainscript::Score(), 10 + 20 + 30);
    std::vector<int32_t> order{hanging[0]->scoreCombo, hanging[1]->scoreCombo};
    // Sorting lets either bubble fall first; what counts is that the numbers are 1 and 2, starting
    // afresh after the group's three.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2})) << "numbered in the order they start to fall";
    EXPECT_EQ(At(2, 0), nullptr) << "their cells are free";
    ASSERT_TRUE(bat);
    EXPECT_FALSE(bat->falling) << "a bat flies instead of falling";
    EXPECT_TRUE(controller_->IsFlyingBall(bat.Get()));

    ASSERT_TRUE(StepUntil([&] { return !hanging[0] && !hanging[1]; }, 6.0f)) << "both reach the pot";
    // The group's 60 plus 10 and 20 for the two arrivals makes 90.
    EXPECT_EQ(mainscript::Score(), 60 + 10 + 20) << "scored by their arrival in the pot";
    EXPECT_EQ(controller_->fallballCount, 2);
}

TEST_F(Fall, BubblesStillHangingThroughTheirNeighboursStay) {
    // The green bubble in row 1 hangs from the blue row and is outside the group, so it still
    // links the two below to the top.
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED, GREEN}, {0, 0, GREEN, GREEN}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    const auto held = Cells({{2, 2}, {2, 3}});
    controller_->AbouteToDestroy(group, false);
    controller_->destroyBallsArray(group, 0.00001f, false, {});
    StepSeconds(1.0f);
    for (const auto& ref : held) {
        ASSERT_TRUE(ref);
        EXPECT_FALSE(ref->falling) << "held up by the green bubble of row 1";
    }
}

TEST_F(Fall, ReBindingFillsAnEmptyCellWithTheBubbleOnItAndKeepsAFullOne) {
    Field({{BLUE, RED}});
    Ball* blue = At(0, 0);
    Ball* red = At(0, 1);
    // Cell (0, 0) is emptied while its blue bubble lives on, and the two bubbles then trade
    // places. Each cell thus has the other's bubble over it, but just one of them is free to take
    // it.
    builder_->GetSquare(0, 0)->Busy(nullptr);
    red->transform()->SetPosition(builder_->GetSquare(0, 0)->transform()->position() +
                                  glm::vec3(0.05f, 0.0f, 0.0f));
    blue->transform()->SetPosition(builder_->GetSquare(0, 1)->transform()->position());
    controller_->StartRoutine(controller_->getBallsForMesh());
    EXPECT_EQ(At(0, 0), red) << "the empty cell takes the bubble over it";
    EXPECT_EQ(At(0, 1), red) << "a cell that holds a bubble keeps it";
}

}  // namespace
