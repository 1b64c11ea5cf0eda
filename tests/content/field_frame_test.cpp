#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Texture2D.h"
#include "field/Ball.h"
#include "field/BallColor.h"
#include "field/ItemKind.h"
#include "field/KindTable.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "tests/support/PlayTest.h"

namespace engine::test {
namespace {

using FieldFrameTest = PlayTest;

// The main tone of each plain bubble's art, by colour (BLUE ... YELLOW).
constexpr std::array<std::array<int, 3>, 5> kBubbleTones{
    {{33, 150, 243}, {76, 187, 44}, {236, 59, 59}, {164, 69, 230}, {255, 195, 31}}};

float ToneDistance(Color pixel, const std::array<int, 3>& tone) {
    return std::abs(pixel.r - tone[0] / 255.f) + std::abs(pixel.g - tone[1] / 255.f) +
           std::abs(pixel.b - tone[2] / 255.f);
}

// The plain colour whose bubble tone the pixel is nearest to, or none when it is near none of them.
std::optional<BallColor> ToneOf(Color pixel) {
    int nearest = 0;
    for (int i = 1; i < 5; ++i) {
        if (ToneDistance(pixel, kBubbleTones[i]) < ToneDistance(pixel, kBubbleTones[nearest])) nearest = i;
    }
    if (ToneDistance(pixel, kBubbleTones[nearest]) > 0.45f) return std::nullopt;
    return static_cast<BallColor>(nearest + 1);
}

// Level 1 laid out and moved into place: every plain bubble of its map sits on its cell, and the
// frame shows that bubble's colour there (sampled off the bubble's centre, beside its symbol).
TEST_F(FieldFrameTest, LevelOneShowsItsBubblesAtTheirCells) {
    PlayShippedLevel(1);
    creatorBall* builder = creatorBall::Instance();
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(StepUntil([builder] { return builder->levelMoving; }, 1.f));
    ASSERT_TRUE(StepUntil([builder] { return !builder->levelMoving; }, 5.f));
    StepSeconds(0.5f);  // the bubbles that came into view grow to full size
    const std::shared_ptr<Texture2D> frame = Capture();
    if (const char* shot = std::getenv("BUBBLES_LEVEL_SHOT")) FrameCapture::Save(shot);

    const std::vector<ItemKind>& kinds = KindTable::Current();
    int checked = 0;
    int lowestRow = 0;
    for (int row = 0; row < LevelData::maxRows; ++row) {
        for (int col = 0; col < creatorBall::columns - row % 2; ++col) {
            const int code = LevelData::map[col + creatorBall::columns * row];
            if (code <= 0 || code > 5) continue;
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
            Square* cell = builder->GetSquare(row, col);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->Busy(), nullptr);
            const glm::vec3 centre = cell->transform()->position();
            EXPECT_NEAR(glm::distance(cell->Busy()->transform()->position(), centre), 0.f, 1e-3f);
            const BallColor expected = kinds[code].color;
            EXPECT_EQ(cell->Busy()->itemKind()->color, expected);
            const Color pixel = PixelAtWorld(*frame, centre + glm::vec3(-0.18f, -0.12f, 0.f));
            EXPECT_EQ(ToneOf(pixel), std::optional(expected))
                << "pixel " << pixel.r << ", " << pixel.g << ", " << pixel.b;
            ++checked;
            lowestRow = row;
        }
    }
    EXPECT_GT(checked, 30);

    // Below the lowest row of bubbles the sky shows, not a bubble.
    const glm::vec3 below = builder->GetSquare(lowestRow, 4)->transform()->position();
    EXPECT_EQ(ToneOf(PixelAtWorld(*frame, below - glm::vec3(0.f, 1.2f, 0.f))), std::nullopt);
}

// A level of the test's own text is played like a shipped one: its two rows of bubbles, one of them
// odd and shifted, land on their cells.
TEST_F(FieldFrameTest, ALevelGivenAsTextIsLaidOut) {
    PlayLevel(3,
              "MODE 0\nSIZE 11/2\nLIMIT 0/20\nCOLOR LIMIT 2\nSTARS 100/200/300\nRANDOMCOLOR 1/3\n"
              "COMPLETE 1\nPOWERUPS 0/0/0/0\n"
              "1 1 3 3 1 1 3 3 1 1 3\n"
              "3 3 1 1 3 3 1 1 3 3\n");
    creatorBall* builder = creatorBall::Instance();
    ASSERT_NE(builder, nullptr);
    StepSeconds(1.f);
    EXPECT_EQ(builder->maxRows, 2);
    const std::vector<ItemKind>& kinds = KindTable::Current();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < creatorBall::columns - row; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
            const Square* cell = builder->GetSquare(row, col);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->Busy(), nullptr);
            EXPECT_EQ(cell->Busy()->itemKind()->color, kinds[LevelData::map[col + 11 * row]].color);
        }
    }
    const float shift = builder->GetSquare(1, 0)->transform()->position().x -
                        builder->GetSquare(0, 0)->transform()->position().x;
    EXPECT_NEAR(shift, 0.33f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
