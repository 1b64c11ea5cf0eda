/*
 * Checks how a settled shot finds the bubbles it destroys and how a bubble is judged to hang from
 * the top border. A test loads a level text, steps a frame or two, makes the shots or spare
 * bubbles it needs and calls a search on a bubble directly. The colour search leaves its result in
 * the controller, as the list of destroyed bubbles and the combo count, and Announced turns that
 * list into cells that can be compared. The hanging tests read the controller's list of hanging
 * bubbles and its link counter instead.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

constexpr int BLUE_RED = TWO_FIRST + 1;  // BlueeRed

// A level of one row given by its codes; everything else empty.
std::string OneRow(const std::string& codes) {
    return "MODE 0\nSIZE 11/8\nLIMIT 0/20\n" + codes + "\n";
}

using Cells = std::set<std::pair<int, int>>;
// Level cells have indices from 0 up, so this pair cannot be mistaken for one of them.
constexpr std::pair<int, int> kShot{-1, -1};

class Groups : public FieldScene {
protected:
    Ball* At(int row, int col) const { return builder_->GetSquare(row, col)->Busy(); }

    // A shot of `kind` that has settled in the cell (row, col).
    Ball* Settle(int kind, int row, int col, bool colourBoost = false) {
        Square* cell = builder_->GetSquare(row, col);
        Ball* shot = MakeBall(kind, cell->transform()->position());
        shot->colorBoost = colourBoost;
        // The cell must hold the shot before the links are taken, or the shot and the bubbles
        // around it would not count as neighbours.
        cell->Busy(shot);
        controller_->connectNearBallsGlobal(false);
        return shot;
    }

    // The cells of the bubbles entered for destruction, the shot as kShot.
    Cells Announced(const Ball* shot) const {
        // A set drops order and repeats, so the tests compare which bubbles were entered, not in
        // what order or how often.
        Cells cells;
        for (const auto& ref : controller_->allDestroyedBalls) {
            const Ball* ball = ref.Get();
            cells.insert(ball == shot ? kShot : std::pair{ball->square()->row, ball->square()->col});
        }
        return cells;
    }
};

struct GroupCase {
    // For the reader of the table; the test's own name comes from the case's index, because
    // GoogleTest does not allow blanks in names.
    const char* name;
    const char* row;  // row 0; the shot settles in row 1, column 1, touching row 0 columns 1 and 2
    int shot;
    // Lowers the size a group needs from three bubbles to two, the shot included, and lets the
    // shot match colours other than its own.
    bool boost;
    std::vector<int> announced;  // row 0 columns; the shot is announced with any group
    int combos;                  // one per touched bubble whose group is big enough
};

class GroupSearch : public Groups, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSearch, TheShotsGroupIsFoundWhenBigEnough) {
    const GroupCase& c = GetParam();
    LoadLevel(OneRow(c.row));
    StepFrames(2);
    Ball* shot = Settle(c.shot, 1, 1, c.boost);
    // The callback is empty here, also in the cases whose group is too small and which therefore
    // reach the point where it would run.
    shot->checkNearestColor({});
    Cells expected;
    for (int col : c.announced)
        expected.insert({0, col});
    if (!expected.empty()) expected.insert(kShot);
    EXPECT_EQ(Announced(shot), expected);
    EXPECT_EQ(controller_->ComboCount(), c.combos);
    EXPECT_EQ(shot->anyDestroy, !expected.empty());
    if (expected.empty()) {
        EXPECT_EQ(controller_->bounceCounter, 1);
    }
}

// In the ice case the shot, the red in column 1 and the ice in column 2 make three, so both
// touched bubbles score a combo, yet the ice is not announced. In the first case column 3 is
// reached through column 2 and adds no combo, as the shot does not touch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupSearch,
    ::testing::Values(
        GroupCase{"three of a colour through a touching chain", "2 3 3 3 2", RED, false, {1, 2, 3}, 2},
        GroupCase{"two of a colour are not enough", "2 3 0 2 2", RED, false, {}, 0},
        GroupCase{"the colour boost makes two enough", "2 3 0 2 2", RED, true, {1}, 1},
        GroupCase{"the boosted shot floods the touched bubble's colour", "1 1 0 2 2", RED, true, {0, 1}, 1},
        GroupCase{"the colour boost does not break stone", "4 8 0 4 4", RED, true, {}, 0},
        GroupCase{"a two-colour bubble matches one of its colours", "4 3 10 1 4", RED, false, {1, 2}, 2},
        GroupCase{"and links a group of its other colour", "4 3 10 1 4", BLUE, false, {2, 3}, 1},
        GroupCase{"ice takes part but is left to open", "2 3 21 2 2", RED, false, {1}, 2},
        GroupCase{"a frog joins the group", "2 3 24 2 2", GREEN, false, {2, 3, 4}, 1},
        GroupCase{"a pet joins, a power bubble does not", "3 22 19 2 2", RED, false, {0, 1}, 1}),
    [](const ::testing::TestParamInfo<GroupCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(Groups, ASmallGroupRunsTheCallbackAndTheSearchGoesOn) {
    // The power shot joins no group, so the lone red on its left and the pair on its right stay apart.
    LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n0 0 0 0 0\n3 0 3 3\n");
    StepFrames(2);
    Ball* shot = Settle(FIRE, 1, 1);
    int called = 0;
    // The red on the left and the shot make two, which is too few, so the callback runs during
    // this call. The pair on the right and the shot make three and are entered for destruction.
    shot->checkNearestColor([&called] { ++called; });
    EXPECT_EQ(called, 1) << "the big group's destruction completes later";
    EXPECT_EQ(Announced(shot), (Cells{kShot, {1, 2}, {1, 3}}));
    EXPECT_EQ(controller_->ComboCount(), 1);
}

TEST_F(Groups, TheFloodCanSkipFrogs) {
    LoadLevel(OneRow("2 24 2 2"));
    StepFrames(2);
    // The list must already hold the starting bubble, since the flood adds the bubbles it reaches
    // to the same list.
    std::vector<engine::Ref<Ball>> list{At(0, 0)};
    At(0, 0)->checkNextNearestColor(list, 0, BallColor::GREEN, true);
    EXPECT_EQ(list.size(), 1u) << "the frog stops the flood";
    list.assign({At(0, 0)});
    At(0, 0)->checkNextNearestColor(list, 0, BallColor::GREEN, false);
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(Groups, TheColourTestAndTheTypeFilter) {
    LoadLevel(OneRow("3"));
    StepFrames(1);
    Ball* plain = MakeBall(RED);
    Ball* boosted = MakeBall(RED);
    boosted->colorBoost = true;
    struct Case {
        int kind;
        bool plainMatch;
        bool boostedMatch;
        bool joins;
    };
    // Matching a colour and joining groups are separate: stone matches neither shot but passes the
    // type filter, while fire matches both and is filtered out.
    const Case cases[] = {
        {RED, true, true, true},           {BLUE, false, true, true},      {STONE, false, false, true},
        {BLUE_RED, true, true, true},      {TWO_FIRST, false, true, true}, {ICE_BLUE, false, true, true},
        {PET_RED, true, true, true},       {FIRE, true, true, false},      {CENTRE, false, true, false},
        {SHADOW_GREEN, false, true, true}, {BAT_BLUE, false, true, true},  {GLOW_GREEN, false, true, true},
    };
    for (const Case& c : cases) {
        Ball* other = MakeBall(c.kind);
        EXPECT_EQ(plain->ColorComparision(other, BallColor::RED), c.plainMatch) << c.kind;
        EXPECT_EQ(boosted->ColorComparision(other, BallColor::RED), c.boostedMatch) << c.kind;
        EXPECT_EQ(other->JoinsColorGroups(), c.joins) << c.kind;
    }
}

// Column 0 hangs from the top row down to row 3; column 8 of row 3 has nothing above it.
constexpr const char* kHanging =
    "MODE 0\nSIZE 11/8\nLIMIT 0/20\n"
    "1 0 0 0 0 0 0 0 0 0 0\n"
    "1 0 0 0 0 0 0 0 0 0\n"
    "1 0 0 0 0 0 0 0 0 0 0\n"
    "1 0 0 0 0 0 0 0 1 1\n";

TEST_F(Groups, ABubbleHangsThroughItsNeighboursFromTheTop) {
    LoadLevel(kHanging);
    StepFrames(2);
    controller_->connectNearBallsGlobal(false);
    // Row 0 has to lie half a unit below the border for the hanging tests to mean anything; a
    // changed layout stops the test here.
    ASSERT_NEAR(topBorder_->transform()->position().y - At(0, 0)->transform()->position().y, 0.5f, 1e-5f);
    std::vector<engine::Ref<Ball>> visited;
    EXPECT_TRUE(At(3, 0)->checkNearestBall(visited));
    // Reaching the top empties the visited list and enters the bubbles on the way in controlArray.
    // A failed search, as further down, leaves the list filled.
    EXPECT_TRUE(visited.empty());
    for (int row : {1, 2, 3})
        EXPECT_NE(std::find(controller_->controlArray.begin(), controller_->controlArray.end(), At(row, 0)),
                  controller_->controlArray.end())
            << row;
    // Known to hang: the next test stops at once.
    const int links = controller_->arraycounter;
    EXPECT_TRUE(At(2, 0)->checkNearestBall(visited));
    EXPECT_EQ(controller_->arraycounter, links);

    EXPECT_FALSE(At(3, 8)->checkNearestBall(visited));
    EXPECT_EQ(visited.size(), 2u) << "the loose pair stays in the visited list";
}

TEST_F(Groups, ANeighbourWhoseCellLiesFartherThanTheGridStepIsNoLink) {
    LoadLevel(kHanging);
    StepFrames(2);
    // Row 3 column 8 told that the top bubble is its neighbour: their cells lie far apart.
    Ball* loose = At(3, 8);
    // The top bubble does hang, so trusting this link alone would make the loose one hang too; the
    // distance between the cells has to refuse it.
    loose->nearBalls = {engine::Ref<Ball>(At(0, 0))};
    std::vector<engine::Ref<Ball>> visited;
    EXPECT_FALSE(loose->checkNearestBall(visited));
    EXPECT_EQ(controller_->arraycounter, 0);
}

}  // namespace
