/*
 * Checks how a stopped shot finds its grid cell and how its impact shoves the bubbles around it,
 * on six full rows with an empty one below. The tests place a shot by hand, then either call a
 * single step such as FindNearestSquare() or run the pullToMesh() routine over several frames. A
 * cell counts as taken while its Busy() holds a bubble, so cases that share a field must free the
 * cell and remove the shot before the next one.
 */
#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

// Rows 0 to 5 full of blue (63 bubbles), row 6 empty.
constexpr const char* kSixRows =
    "MODE 0\nSIZE 11/8\nLIMIT 0/20\n"
    "1 1 1 1 1 1 1 1 1 1 1\n"
    "1 1 1 1 1 1 1 1 1 1\n"
    "1 1 1 1 1 1 1 1 1 1 1\n"
    "1 1 1 1 1 1 1 1 1 1\n"
    "1 1 1 1 1 1 1 1 1 1 1\n"
    "1 1 1 1 1 1 1 1 1 1\n";

class Snap : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel(kSixRows);
        StepFrames(2);
    }

    glm::vec3 CellAt(int row, int col) const {
        return builder_->GetSquare(row, col)->transform()->position();
    }

    // A shot that has just stopped at `at`, searching for its cell.
    Ball* StoppedShot(glm::vec3 at) {
        Ball* shot = MakeBall(RED, at);
        // findMesh marks the search as open: FindNearestSquare() clears it on finding a cell and
        // leaves it set when no free cell is offered.
        shot->findMesh = true;
        return shot;
    }

    // The colliders keep the order of the cells given, which matters because that order settles
    // ties.
    static std::vector<engine::Collider2D*> CollidersOf(std::initializer_list<Square*> cells) {
        std::vector<engine::Collider2D*> colliders;
        for (Square* cell : cells)
            colliders.push_back(cell->boxCollider.Get());
        return colliders;
    }
};

TEST_F(Snap, TheNearestFreeCellWinsAndEquallyNearOnesGoByQueryOrder) {
    Square* left = builder_->GetSquare(6, 3);
    Square* right = builder_->GetSquare(6, 4);
    Square* taken = builder_->GetSquare(5, 3);
    // The midpoint is equally far from both cells, so the first two cases differ in nothing but
    // query order. The third moves the shot 0.05 to the right, and the right cell wins although
    // the left one is offered first.
    const glm::vec3 between = (left->transform()->position() + right->transform()->position()) * 0.5f;
    struct Case {
        glm::vec3 at;
        std::initializer_list<Square*> order;
        Square* expected;
    };
    const Case cases[] = {
        {between, {left, right}, left},
        {between, {right, left}, right},
        {between + glm::vec3(0.05f, 0.0f, 0.0f), {left, right}, right},
        {taken->transform()->position(), {taken, left}, left},  // a held cell is never taken
    };
    for (const Case& c : cases) {
        Ball* shot = StoppedShot(c.at);
        EXPECT_EQ(shot->FindNearestSquare(CollidersOf(c.order), nullptr), c.expected);
        EXPECT_TRUE(shot->stopedBall);
        EXPECT_FALSE(shot->findMesh);
        EXPECT_EQ(shot->meshPos, c.expected->transform()->position());
        engine::Object::DestroyImmediate(shot->gameObject());
    }
    // With a held cell as the sole offer, the second argument comes back unchanged and the search
    // stays open.
    Ball* shot = StoppedShot(between);
    EXPECT_EQ(shot->FindNearestSquare(CollidersOf({taken}), right), right) << "nothing free: the cell so far";
    EXPECT_TRUE(shot->findMesh);
}

TEST_F(Snap, WhileTheAimShowsItsGhostTheShotTakesTheGhostsCell) {
    Square* ghost = builder_->GetSquare(6, 8);
    controller_->showTargetPositionBall = true;
    controller_->targetPositionSquare = ghost;
    // The shot stops exactly on the free cell (6, 2), and that cell is the one offered, yet the
    // ghost's cell six columns away wins: distance plays no part here.
    Ball* shot = StoppedShot(CellAt(6, 2));
    EXPECT_EQ(shot->FindNearestSquare(CollidersOf({builder_->GetSquare(6, 2)}), nullptr), ghost);
    EXPECT_EQ(shot->meshPos, ghost->transform()->position());
}

TEST_F(Snap, AStoppedShotSettlesInTheCellUnderItAndShovesItsNeighboursBackAgain) {
    builder_->EnableGridColliders();
    Square* cell = builder_->GetSquare(6, 5);
    // The bubbles and their positions are noted before the shot exists, so the shot is not among
    // them and both lists can be compared index by index.
    const std::vector<Ball*> field = FieldBalls();
    std::vector<glm::vec3> before;
    for (Ball* ball : field)
        before.push_back(ball->transform()->localPosition());
    // The shot stops 0.05 from the centre of the cell, since 0.04 and 0.03 are the sides of a
    // right triangle, so settling there means it really was moved to the cell.
    Ball* shot = StoppedShot(CellAt(6, 5) + glm::vec3(0.04f, 0.03f, 0.0f));
    int finished = 0;
    shot->StartRoutine(shot->pullToMesh(nullptr, [&finished] { ++finished; }));
    StepFrames(6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cell->Busy(), shot);
    EXPECT_EQ(shot->square(), cell);
    EXPECT_EQ(shot->meshPos, cell->transform()->position());
    EXPECT_EQ(shot->GetComponent<bouncer>()->offset, cell->offset);
    EXPECT_EQ(shot->transform()->parent(), ballsParent_->transform());
    EXPECT_FALSE(cell->boxCollider->enabled()) << "the grid colliders go off again";
    size_t moved = 0;
    for (size_t i = 0; i < field.size(); ++i)
        moved += field[i]->transform()->localPosition() != before[i];
    EXPECT_GT(moved, 0u);
    // Two seconds let the shove play out. The positions are then compared exactly, so a bubble may
    // not drift even slightly from its place.
    StepSeconds(2.0f);
    for (size_t i = 0; i < field.size(); ++i) {
        EXPECT_FALSE(field[i]->animStarted);
        EXPECT_EQ(field[i]->transform()->localPosition(), before[i]);
    }
}

TEST_F(Snap, OneImpactNeverShovesMoreThanFiftyBubbles) {
    Ball* shot = StoppedShot(CellAt(6, 5));
    // The shot is put into its cell by hand, because PlayHitAnim() is called directly and no
    // settling routine has run.
    builder_->GetSquare(6, 5)->Busy(shot);
    Ball::ShoveTable table;
    shot->PlayHitAnim(shot->transform()->position(), table);
    // The field has 63 bubbles, three rows of 11 and three of 10, so it is the cap and not a lack
    // of bubbles that stops the table at 50.
    EXPECT_EQ(table.size(), 50u);
    const std::vector<Ball*> balls = FieldBalls();
    EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](Ball* b) { return b->animStarted; }), 50);
}

// The search grows its radius by 0.2 a step up to 15, over every cell of the grid once none is free
// where the shot stopped; a shot with no free cell within reach is removed, the shot is over and the
// round goes on.
TEST_F(Snap, TheSearchGivesUpPastFifteenUnits) {
    struct Case {
        float below;
        bool settles;
    };
    // The last row built, far below the level's size.
    Square* lowest =
        builder_->squares[static_cast<size_t>(creatorBall::SquareIndex(creatorBall::rows, 5))].Get();
    // The limit of 15 lies between the two distances. At 0.2 a step, 15 units take 75 steps, so
    // the 150 frames allowed below leave ample room at one step a frame.
    for (const Case c : {Case{14.0f, true}, Case{16.0f, false}}) {
        Ball* shot = StoppedShot(lowest->transform()->position() - glm::vec3(0.0f, c.below, 0.0f));
        controller_->ballFlying = true;
        // The reference turns false once the shot is destroyed, so it can be tested after the
        // removal, when the raw pointer may no longer be followed.
        const engine::Ref<Ball> ref(shot);
        int finished = 0;
        // The shot's own physics step would put it onto its cell; this placed bubble is put there by
        // hand.
        shot->StartRoutine(shot->pullToMesh(nullptr, [&finished, ref] {
            ++finished;
            if (ref) ref->transform()->SetPosition(ref->meshPos);
        }));
        for (int step = 0; step < 150 && finished == 0; ++step)
            StepFrames(1);
        // The callback must run once in both cases, also when the search gives up, since the round
        // waits for it.
        ASSERT_EQ(finished, 1) << c.below;
        EXPECT_EQ(lowest->Busy() == shot, c.settles) << c.below;
        EXPECT_FALSE(controller_->ballFlying) << c.below;
        StepFrames(1);
        EXPECT_EQ(bool(ref), c.settles) << c.below;
        if (ref) {
            // The cell is freed before the next case; left busy, it would make the 16 unit case
            // fail to settle for the wrong reason.
            lowest->Busy(nullptr);
            engine::Object::DestroyImmediate(ref->gameObject());
        }
    }
}

TEST_F(Snap, TheLookAheadFindsTheFreeCellBeforeTheBubbleTheShotHeadsFor) {
    Ball* shot = MakeBall(RED, CellAt(6, 5) - glm::vec3(0.0f, 4.0f, 0.0f));
    shot->gameObject()->SetLayer(Ball::kLayerLauncher);  // in flight
    shot->target = glm::vec3(0.0f, 1.0f, 0.0f);
    // No frame is stepped before the check, so the look-ahead has to find the cell in the
    // routine's first run, at the start.
    shot->StartRoutine(shot->DetectSquare(glm::vec3(0.0f, 1.0f, 0.0f)));
    // Row 6's colliders are off until the bubble hit switches on the cells around it.
    EXPECT_EQ(shot->targetSquare.Get(), builder_->GetSquare(6, 5));
    // The found cell is cleared by hand, so a look-ahead that went on after the target became zero
    // would show up by setting it again.
    shot->targetSquare = nullptr;
    shot->target = glm::vec3(0.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(shot->targetSquare.Get(), nullptr) << "a stopped shot looks no further";
}

}  // namespace
