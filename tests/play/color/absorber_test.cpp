#include <ostream>
#include <string>
#include <vector>

#include "tests/play/color/ColorScene.h"

namespace {

using namespace colorkinds;

struct AbsorberCase {
    const char* name;
    bool byPower;
    std::vector<int> besideAbsorber;  // the kinds right of the absorber
    bool turnsRed;
    bool goes;
};

void PrintTo(const AbsorberCase& c, std::ostream* out) {
    *out << c.name;
}

class Absorber : public ColorScene, public ::testing::WithParamInterface<AbsorberCase> {};

// A red group left of the absorber is destroyed; the absorber takes its colour when it went not by power.
TEST_P(Absorber, TakesTheColourOfADestroyedNeighbourAndCompletesAGroup) {
    const AbsorberCase& c = GetParam();
    std::vector<int> row = {RED, RED, RED, ABSORBER};
    row.insert(row.end(), c.besideAbsorber.begin(), c.besideAbsorber.end());
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}, row});
    const engine::Ref<Ball> absorber = At(1, 3);
    const auto neighbours = Cells({{1, 4}, {1, 5}});
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    controller_->AbouteToDestroy(group, c.byPower);
    controller_->destroyBallsArray(group, 0.0f, c.byPower, {});

    const bool red = StepUntil([&] { return absorber && absorber->itemKind() == Kind(RED); }, 1.0f);
    EXPECT_EQ(red, c.turnsRed);
    StepSeconds(1.0f);
    EXPECT_EQ(!absorber, c.goes);
    EXPECT_EQ(!neighbours[0], c.goes) << "its red neighbours go with it";
    EXPECT_EQ(!neighbours[1], c.goes);
    if (!c.turnsRed) {
        EXPECT_EQ(absorber->itemKind(), Kind(ABSORBER));
    }
    EXPECT_TRUE(controller_->effectedBalls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Absorber,
                         ::testing::Values(AbsorberCase{"TwoRedNeighbours", false, {RED, RED}, true, true},
                                           AbsorberCase{"OneRedNeighbour", false, {RED, GREEN}, true, false},
                                           AbsorberCase{"DestroyedByPower", true, {RED, RED}, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

class AbsorberRound : public ColorScene {};

// The absorber's group was entered for destruction before and stayed on the field (as an opened stage
// does): nothing can enter the table, yet the group goes and the round still returns to play.
TEST_F(AbsorberRound, AGroupThatCannotBeEnteredStillEndsTheRound) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}, {RED, RED, RED, ABSORBER, RED, RED}});
    const auto stayed = Cells({{1, 3}, {1, 4}, {1, 5}});
    controller_->allDestroyedBalls.insert(controller_->allDestroyedBalls.end(), stayed.begin(), stayed.end());
    holder_->GameStatus(GameState::BlockedGame);
    const auto group = Cells({{1, 0}, {1, 1}, {1, 2}});
    controller_->AbouteToDestroy(group, false);
    controller_->destroyBallsArray(group, 0.0f, false, {});

    EXPECT_TRUE(StepUntil([&] { return holder_->GameStatus() == GameState::Playing; }, 3.0f));
    for (const auto& ref : stayed)
        EXPECT_FALSE(ref);
}

}  // namespace
