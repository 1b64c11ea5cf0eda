/*
 * Checks what the builder makes of a level text: the grid of cells, the bubbles and stars placed
 * in it, the cell lookups and the bubbles made for the launcher. Most tests write a small level
 * through LoadLevel, which also runs the frame that builds the field, and then compare cells and
 * bubbles with the codes in the text. The grid is always larger than the level, so lookups by row
 * and column are limited by the level's size and not by the number of cells. Boosts that affect
 * the layout have to be set before the level is loaded.
 */
#include <cstdint>
#include <set>
#include <utility>

#include "field/PreLevelBoosts.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using fieldkinds::BLUE;
using fieldkinds::RED;

// Two rows of a Top level: the odd row carries an eleventh code, which is not placed.
constexpr const char* kTwoRows =
    "MODE 0\nSIZE 11/8\nLIMIT 0/20\n"
    "1 2 3 1 2 3 1 2 3 1 2\n"
    "3 1 2 3 1 2 3 1 2 3 1\n";

class Layout : public FieldScene {};

TEST_F(Layout, CellsFollowTheIndexFormulaAndSitAtTheirRowAndColumn) {
    LoadLevel(kTwoRows);
    // Even rows have eleven cells and odd rows ten, which makes 396 + 350 = 746, however few rows
    // the level has.
    ASSERT_EQ(builder_->squares.size(), 36u * 11u + 35u * 10u);  // rows 0 … 70
    for (size_t i = 0; i < builder_->squares.size(); ++i) {
        const Square* cell = builder_->squares[i].Get();
        ASSERT_EQ(creatorBall::SquareIndex(cell->row, cell->col), static_cast<int>(i));
        const bool odd = cell->row % 2 == 1;
        // For row 1, column 2 this gives x = -3.35 + 1.34 + 0.33 = -1.68 and y = 4 - 0.58 = 3.42.
        const glm::vec3 expected{kBuilderAt.x + 0.67f * cell->col + (odd ? 0.33f : 0.0f),
                                 kBuilderAt.y - 0.58f * cell->row, kBuilderAt.z};
        const glm::vec3 local = cell->transform()->localPosition();
        EXPECT_NEAR(local.x, expected.x, 1e-4f) << cell->row << "," << cell->col;
        EXPECT_NEAR(local.y, expected.y, 1e-4f) << cell->row << "," << cell->col;
        EXPECT_FLOAT_EQ(cell->offset, odd ? 0.33f : 0.0f);
        EXPECT_EQ(cell->boxCollider->enabled(), cell->row == 0) << "only the top row keeps its collider";
    }
    // The cell template is scaled to the spacing of the grid, 0.67 between columns and 0.58
    // between rows.
    EXPECT_EQ(engine::Resources::LoadTemplate("Cell")->localScale(), glm::vec3(0.67f, 0.58f, 1.0f));
}

TEST_F(Layout, LevelBubblesTakeTheirCellsAndAnOddRowsEleventhCodeIsDropped) {
    LoadLevel(kTwoRows);
    const std::vector<Ball*> balls = FieldBalls();
    // The text holds 22 codes, and the eleventh of the odd row is dropped.
    ASSERT_EQ(balls.size(), 21u);
    std::set<std::pair<int, int>> taken;
    for (Ball* ball : balls) {
        Square* cell = ball->square();
        ASSERT_NE(cell, nullptr);
        // The link has to hold in both directions: the bubble knows its cell and the cell knows
        // its bubble.
        EXPECT_EQ(cell->Busy(), ball);
        EXPECT_LT(glm::distance(ball->transform()->position(), cell->transform()->position()), 1e-4f);
        EXPECT_EQ(ball->isTarget, cell->row == 0) << "the top row of a Top level is its target";
        EXPECT_FALSE(ball->enabled()) << "field bubbles run no per-frame code";
        EXPECT_EQ(ball->transform()->localScale(), glm::vec3(0.96f));
        taken.insert({cell->row, cell->col});
    }
    // As many distinct cells as bubbles means that no two bubbles share a cell.
    EXPECT_EQ(taken.size(), 21u);
    EXPECT_EQ(taken.count({1, 10}), 0u);
    EXPECT_EQ(builder_->GetSquare(0, 2)->Busy()->itemKind(), Kind(RED));
    EXPECT_EQ(builder_->GetSquare(1, 1)->Busy()->itemKind(), Kind(BLUE));
}

TEST_F(Layout, EmptyTopRowCellsOfATopLevelGetTargetStars) {
    LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n0 1 0 1 0 1 1 1 1 1 0\n");
    // The row has zeros in columns 0, 2, 4 and 10, hence four stars, and its seven other codes
    // become bubbles.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("TargetStar").size(), 4u);
    EXPECT_EQ(FieldBalls().size(), 7u);
}

TEST_F(Layout, RoundLevelStartsSixRowsLowerWithItsCollidersOn) {
    // Row 0 of the text lands in grid row 6, and the code 27 in its second row becomes the centre
    // bubble at row 7, column 0.
    LoadLevel("MODE 1\nSIZE 11/12\nLIMIT 0/20\n1 3 1 3 1 3 1 3 1 3 1\n27\n");
    EXPECT_NEAR(meshes_->transform()->position().y, 3.0f, 1e-4f);
    for (int col = 0; col < 11; ++col) {
        Ball* ball = builder_->GetSquare(6, col)->Busy();
        ASSERT_NE(ball, nullptr) << col;
        EXPECT_EQ(ball->square()->row, 6);
    }
    EXPECT_EQ(builder_->GetSquare(0, 0)->Busy(), nullptr);
    EXPECT_TRUE(builder_->GetSquare(7, 0)->Busy()->CompareTag("centerball"));
    for (const auto& cell : builder_->squares)
        ASSERT_TRUE(cell->boxCollider->enabled());
    // Taken out of the field's hierarchy, the border no longer follows when the field moves or
    // turns.
    EXPECT_EQ(topBorder_->transform()->parent(), nullptr);
    EXPECT_FALSE(topBorder_->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(holder_->GameStatus(), GameState::PrePlayBanner);
    EXPECT_FALSE(builder_->levelMoving);
}

TEST_F(Layout, RandomKindsBecomeSimpleKindsOfDrawnColours) {
    LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 7 7 7 7 7 7 7 7 7\n6 6 6 6 6 6 6 6 6 6\n");
    int drawnOne = 0;
    int drawnTwo = 0;
    for (Ball* ball : FieldBalls()) {
        const ItemKind* kind = ball->itemKind();
        ASSERT_EQ(kind->itemType, BallItemType::Simple);
        const int colour = static_cast<int>(kind->color);
        if (ball->square()->row == 0) {
            // Blue and red are the only plain colours that the text names, so the random codes of
            // this row may become nothing else.
            EXPECT_TRUE(kind->color == BallColor::BLUE || kind->color == BallColor::RED) << colour;
            ++drawnOne;
        } else {
            EXPECT_GE(colour, 9);
            EXPECT_LE(colour, 18);
            // Compares addresses, so an equal copy of the kind would not pass.
            EXPECT_EQ(kind, Kind(colour)) << "the first Simple kind of the drawn colour";
            ++drawnTwo;
        }
    }
    // Counts the two fixed bubbles of the row as well as the nine drawn ones.
    EXPECT_EQ(drawnOne, 11);
    EXPECT_EQ(drawnTwo, 10);
}

TEST_F(Layout, GetSquareClampsToTheLevelsSize) {
    LoadLevel(kTwoRows);
    struct Case {
        int row, col, wantRow, wantCol;
    };
    // The size 11/8 limits rows to 0 to 7 and columns to 0 to 10, so row 100 becomes 7 and column
    // 99 becomes 10, although cells exist down to row 70.
    for (const Case& c : {Case{-1, 0, 0, 0}, Case{100, 3, 7, 3}, Case{2, -5, 2, 0}, Case{2, 99, 2, 10},
                          Case{-3, 40, 0, 10}, Case{5, 4, 5, 4}}) {
        const Square* cell = builder_->GetSquare(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->row, c.wantRow) << c.row << "," << c.col;
        EXPECT_EQ(cell->col, c.wantCol) << c.row << "," << c.col;
    }
    // Sizes the level reader refuses still give a cell of the grid.
    for (const int size : {INT32_MIN, 0, INT32_MAX}) {
        // Subtracting one from INT32_MIN would overflow, so the clamp has to cope with such sizes.
        // The column asked for is the lowest possible and must come out as 0 each time; the row is
        // left unchecked.
        builder_->maxRows = builder_->maxCols = size;
        const Square* cell = builder_->GetSquare(INT32_MAX, INT32_MIN);
        ASSERT_NE(cell, nullptr) << size;
        EXPECT_EQ(cell->col, 0) << size;
    }
}

TEST_F(Layout, GetSquareAnswersNoneBeforeAnyCellIsBuilt) {
    // No frame is stepped, so the builder exists but has no cells yet.
    builder_ = AddBuilder();
    EXPECT_EQ(builder_->GetSquare(0, 0), nullptr);
    EXPECT_TRUE(builder_->GetSquaresAround(nullptr, 1).empty());
}

TEST_F(Layout, RingsAroundACellFollowTheRowShift) {
    LoadLevel(kTwoRows);
    struct Case {
        int row, col;
        std::set<std::pair<int, int>> ring;
    };
    // The ring includes the cell itself. Odd rows are shifted to the right, so an even row touches
    // columns col - 1 and col in the rows above and below, while an odd row touches col and col +
    // 1. Away from the edges that makes seven cells; the corner at row 0, column 0 keeps three.
    const Case cases[] = {
        {2, 3, {{1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}}},
        {3, 3, {{2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 3}, {4, 4}}},
        {0, 0, {{0, 0}, {0, 1}, {1, 0}}},
        {1, 9, {{0, 9}, {0, 10}, {1, 8}, {1, 9}, {2, 9}, {2, 10}}},
        // The lowest row of the level's size reaches the row built under it.
        {7, 3, {{6, 3}, {6, 4}, {7, 2}, {7, 3}, {7, 4}, {8, 3}, {8, 4}}},
    };
    for (const Case& c : cases) {
        std::set<std::pair<int, int>> got;
        const auto ring = builder_->GetSquaresAround(builder_->GetSquare(c.row, c.col), 1);
        for (const Square* cell : ring)
            got.insert({cell->row, cell->col});
        EXPECT_EQ(got, c.ring) << c.row << "," << c.col;
        // The set would hide duplicates, so the sizes are compared as well: one ring lists each
        // cell once.
        EXPECT_EQ(ring.size(), c.ring.size());
    }
    // A second ring adds each new neighbour once per cell of the first ring that reaches it.
    const auto wide = builder_->GetSquaresAround(builder_->GetSquare(4, 5), 2);
    std::set<const Square*> distinct(wide.begin(), wide.end());
    // The centre, six neighbours and twelve cells around those make 19.
    EXPECT_EQ(distinct.size(), 19u);
    EXPECT_GT(wide.size(), distinct.size());
}

// A launcher bubble of colour asked is requested while inPlay lists the colours still on the
// field; the result has to be one of allowed.
struct LauncherCase {
    const char* name;
    BallColor asked;
    std::vector<BallColor> inPlay;
    std::vector<BallColor> allowed;
};

class LauncherColour : public FieldScene, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(LauncherColour, LauncherBubbleTakesALevelColourOrOneStillInPlay) {
    LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n");
    const LauncherCase& c = GetParam();
    // The dictionary is static, so it is emptied after the level has loaded and refilled with just
    // the colours of the case, under the keys 0, 1, 2 and so on.
    mainscript::colorsDict.clear();
    for (BallColor colour : c.inPlay)
        mainscript::colorsDict[static_cast<int>(mainscript::colorsDict.size())] = colour;
    // Where several colours are allowed the pick may vary, so a single shot could miss a wrong
    // one.
    for (int shot = 0; shot < 8; ++shot) {
        Ball* ball = builder_->createBall({0.0f, -4.0f, 0.0f}, c.asked, true, 1);
        ASSERT_NE(ball, nullptr);
        const BallColor got = ball->itemKind()->color;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end())
            << static_cast<int>(got);
        EXPECT_EQ(ball->gameObject()->layer(), Ball::kLayerLauncher);
        EXPECT_EQ(ball->transform()->parent(), engine::Camera::main()->transform());
        EXPECT_TRUE(ball->enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, LauncherColour,
    ::testing::Values(
        LauncherCase{"LevelColourKept", BallColor::RED, {BallColor::YELLOW}, {BallColor::RED}},
        LauncherCase{
            "UnusedColourTakesOneInPlay", BallColor::GREEN, {BallColor::YELLOW}, {BallColor::YELLOW}},
        LauncherCase{
            "NothingInPlayTakesALevelColour", BallColor::GREEN, {}, {BallColor::BLUE, BallColor::RED}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Layout, ABubbleWithoutAKindIsAbandonedWithAnError) {
    LoadLevel(kTwoRows);
    const size_t before = FieldBalls().size();
    // No entry in the test table has this colour, so the lookup finds nothing and the caller gets
    // null.
    EXPECT_EQ(builder_->createBall({0.0f, 0.0f, 0.0f}, BallColor::ORANGE, false, 1), nullptr);
    EXPECT_TRUE(log_.Contains("ItemKind is null, Color: ORANGE", engine::LogLevel::Error));
    // Gives a removal that waits for the end of the frame time to happen before the bubbles are
    // counted again.
    StepFrames(1);
    EXPECT_EQ(FieldBalls().size(), before);
}

TEST_F(Layout, TheExtraMovesBoostAddsThreeMoves) {
    // Set before the level loads, because the builder applies it to the limit of 20 while laying
    // out the field.
    PreLevelBoosts::ExtraMovesBoost = true;
    LoadLevel(kTwoRows);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 23.0f);
}

TEST_F(Layout, BatsGetTheirBatChild) {
    LoadLevel(kTwoRows);
    Ball* bat = MakeBall(fieldkinds::BAT_BLUE);
    ASSERT_NE(bat, nullptr);
    // The child is looked up by name, which has to match the template that AddBuilder assigns to
    // the builder.
    EXPECT_NE(bat->transform()->Find("Bat"), nullptr);
}

}  // namespace
