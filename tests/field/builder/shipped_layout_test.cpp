/*
 * Lays out real level files with the real kind table and compares the field with the level map
 * code by code. Both have to come from the shipped folder, so the assets are switched before the
 * level is loaded.
 */
#include "tests/field/builder/FieldScene.h"

namespace {

// Shipped levels laid out with the shipped kind table: every code of the map within the level's rows
// has its bubble in its cell.
class ShippedLayout : public FieldScene, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLayout, EveryCodeOfTheLevelHasItsBubbleInItsCell) {
    UseShippedAssets();
    LoadShippedLevel(GetParam());
    EXPECT_FALSE(log_.Contains("ItemKind is null", engine::LogLevel::Error));
    // Round levels are placed six rows lower in the grid, while the map still counts from row 0.
    const int shift = LevelData::GetTarget() == LevelTargetType::Round ? 6 : 0;
    const int kinds = static_cast<int>(settings_->items.size());
    int expected = 0;
    for (int row = 0; row < LevelData::maxRows; ++row) {
        for (int col = 0; col < (row % 2 == 1 ? 10 : 11); ++col) {
            // The map reserves eleven places for odd rows too, so row 3, column 4 is at 4 + 33 =
            // 37.
            const int code = LevelData::map[static_cast<size_t>(col + 11 * row)];
            if (code <= 0 || code >= kinds) continue;
            ++expected;
            const Ball* ball = builder_->GetSquare(row + shift, col)->Busy();
            ASSERT_NE(ball, nullptr) << row << "," << col;
            const ItemKind& kind = settings_->items[static_cast<size_t>(code)];
            // Random codes are replaced by a drawn kind, so for them only the presence of a bubble
            // is checked.
            if (kind.color != BallColor::random && kind.color != BallColor::RandomTwo) {
                EXPECT_EQ(ball->itemKind(), &kind) << row << "," << col;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(FieldBalls().size()), expected);
    // Keeps an empty map from passing without a single comparison.
    EXPECT_GT(expected, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLayout, ::testing::Values(1, 12, 14, 27, 60, 100));

}  // namespace
