/*
 * Checks how bats leave their cells and settle in new ones, stepping the scene by hand so that
 * single moments of the flight can be inspected. The fixture gives a bat an animated child whose
 * flying flag tells whether it is on its way, and one helper checks the state after landing. Bats
 * set off in two ways here: queued with AddFlyingBall and released by StartFlyingBall, whose
 * callback hands the round on, or by losing the bubbles that hold them. The tests keep them as
 * Ref<Ball>, because their cells change during the flight.
 */
#include <algorithm>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Random.h"
#include "field/FlyBallAnimation.h"
#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

// The destruction scene with bats that carry their armature child, as the play scene's bats do.
class BatFlight : public DestroyScene {
protected:
    void SetUp() override {
        DestroyScene::SetUp();
        engine::Resources::RegisterTemplate("Bat", engine::Template("Bat", [](engine::GameObject& root) {
                                                engine::GameObject* body =
                                                    engine::GameObject::Create("Armature", root.transform());
                                                auto* armature = body->AddComponent<engine::Armature>();
                                                armature->AddAnimation("fly", 0.35f, 0);
                                                armature->AddAnimation("stay", 2.f, 0);
                                                body->AddComponent<FlyBallAnimation>();
                                            }));
    }

    static FlyBallAnimation* Animation(const Ball* bat) {
        // The first part of the path is the root of the "Bat" template, the second the child
        // created in SetUp; renaming either there breaks this lookup.
        return bat->transform()->Find("Bat/Armature")->GetComponent<FlyBallAnimation>();
    }

    // Each bat has landed: bound to a cell of its own, exactly on it, at rest and among its neighbours'
    // neighbours again.
    void ExpectLandedApart(const std::vector<engine::Ref<Ball>>& bats) {
        std::vector<Square*> cells;
        for (const auto& bat : bats) {
            // A failed ASSERT leaves only this helper, so the test that called it still runs on.
            ASSERT_TRUE(bat);
            Square* cell = bat->square();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Busy(), bat.Get());
            EXPECT_EQ(bat->transform()->position(), cell->transform()->position());
            EXPECT_FALSE(Animation(bat.Get())->flying);
            EXPECT_FALSE(bat->nearBalls.empty()) << "its neighbours are known again";
            EXPECT_FALSE(controller_->IsFlyingBall(bat.Get()));
            cells.push_back(cell);
        }
        // Sorting puts equal pointers side by side, which adjacent_find needs to notice a shared
        // cell.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "two bats share a cell";
    }
};

// Two red bats, one red bubble with four empty cells around it: both want a cell beside it.
class BatsSharingOneBubble : public BatFlight, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(BatsSharingOneBubble, EachTakesAFreeCellBesideItOfItsOwnAndLandsThereOnce) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE},
           {BAT_RED, 0, 0, 0, 0, RED, 0, 0, 0, BAT_RED}});
    // Taken before the start, since At(1, 0) gives null once the bat has left its cell.
    const std::vector<engine::Ref<Ball>> bats{At(1, 0), At(1, 9)};
    Square* redCell = At(1, 5)->square();
    for (const auto& bat : bats)
        controller_->AddFlyingBall(bat.Get());
    engine::Random::InitState(GetParam());
    int landings = 0;

    controller_->StartFlyingBall([&landings] { ++landings; });
    EXPECT_TRUE(log_.Contains("<color=#ff00ff>Fly Ball </color>2"));
    EXPECT_EQ(At(1, 0), nullptr) << "the bat's old cell is emptied";
    EXPECT_TRUE(controller_->flyingBalls.empty());
    EXPECT_TRUE(controller_->flyTargetSquares.empty());
    // The landings fall between 1.2 and 1.7 seconds after the start: no bat is down at this check,
    // and both are at the next.
    StepSeconds(1.2f);
    EXPECT_EQ(landings, 0) << "still on the way";
    EXPECT_TRUE(Animation(bats[0].Get())->flying);

    StepSeconds(0.5f);
    EXPECT_EQ(landings, 1) << "the first to land hands the round on, once";
    ExpectLandedApart(bats);
    const std::vector<Square*> besideRed = builder_->GetSquaresAround(redCell, 1);
    for (const auto& bat : bats) {
        EXPECT_NE(std::find(besideRed.begin(), besideRed.end(), bat->square()), besideRed.end())
            << "a bubble of its own colour comes first";
    }
    // By now, 2.7 seconds after the start, a second call made for the other bat would have been
    // counted.
    StepSeconds(1.0f);
    EXPECT_EQ(landings, 1);
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, BatsSharingOneBubble, ::testing::Range(1u, 9u));

TEST_F(BatFlight, BatsThatLoseTheirHoldFlyAndTheRoundGoesOnAfterTheyLand) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED}, {BAT_RED, BAT_RED}});
    const std::vector<engine::Ref<Ball>> bats{At(2, 0), At(2, 1)};
    // These three reds are all that joins the bats in row 2 to the blue row above.
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    // Blocked first, so that the wait below cannot end before the round has come back to Playing.
    mainscript::ChangeStatus(GameState::BlockedGame);
    controller_->AbouteToDestroy(group, false);
    controller_->destroyBallsArray(group, 0.00001f, false, {});

    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::Playing; }, 5.0f));
    ExpectLandedApart(bats);
    for (const auto& bat : bats)
        EXPECT_FALSE(bat->falling);
    EXPECT_FALSE(controller_->newBall);
}

TEST_F(BatFlight, ABatWithoutAFieldStaysAndTheRoundIsHandedOnAtOnce) {
    Field({{BLUE, BAT_RED}});
    controller_->AddFlyingBall(At(0, 1));
    controller_->creatorBall = nullptr;
    int landings = 0;
    // No step follows, so the callback has to run inside this call for the count to be 1.
    controller_->StartFlyingBall([&landings] { ++landings; });
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(controller_->flyingBalls.empty());
}

}  // namespace
