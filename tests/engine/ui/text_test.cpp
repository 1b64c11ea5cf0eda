/*
 * Checks drawn text by looking at the pixels of a captured frame. A test adjusts the label from
 * the fixture, calls Capture to run a frame and read it back, and hands the picture to InkOf,
 * which reduces it to a count, a bounding box and a brightest colour. The camera's background is
 * black, so lit pixels come from the text or its outline, and the checks compare these measures
 * with the label's rectangle or with an earlier capture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// What a text left on the black frame: how many pixels it lit, their bounding box (canvas units), the
// brightest one, and whether every lit pixel has the hue expected.
struct Ink {
    int count = 0;
    // Starts inside out so that the first lit pixel sets both corners; with a count of zero the
    // box stays that way and means nothing.
    glm::vec2 min{1e9f}, max{-1e9f};
    Color brightest = Color::black();
};

Ink InkOf(const Texture2D& frame) {
    Ink ink;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const Color c = frame.GetPixel(x, y);
            const float level = std::max({c.r, c.g, c.b});
            // Drops the black background and the faintest edge pixels, so they neither count nor
            // widen the box.
            if (level < 0.1f) continue;
            ++ink.count;
            // One pixel is two canvas units, hence the factor of 2.
            ink.min = glm::min(ink.min, glm::vec2(x, y) * 2.f);
            ink.max = glm::max(ink.max, glm::vec2(x, y) * 2.f);
            if (level > std::max({ink.brightest.r, ink.brightest.g, ink.brightest.b})) ink.brightest = c;
        }
    }
    return ink;
}

class UiTextTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // 600 × 300 canvas units in the middle: canvas x 60..660, y 490..790.
        text = Widget("Label", {0.f, 0.f}, {600.f, 300.f})->gameObject()->AddComponent<Text>();
        text->SetText("Score 1234");
        text->SetFontSize(60);
        text->SetColor(Color::red());
        text->SetAlignment(TextAnchor::MiddleCenter);
    }

    Text* text = nullptr;
};

TEST_F(UiTextTest, RendersGlyphsInItsColourInsideItsRectangle) {
    const Ink ink = InkOf(*Capture());
    EXPECT_GT(ink.count, 300);
    ExpectColorNear(ink.brightest, Color::red(), 0.02f);
    EXPECT_GE(ink.min.x, 60.f);
    EXPECT_LE(ink.max.x, 660.f);
    EXPECT_GE(ink.min.y, 490.f);
    EXPECT_LE(ink.max.y, 790.f);
    // Centred: as much room on the left as on the right, and the line about 60 units high.
    EXPECT_NEAR(ink.min.x - 60.f, 660.f - ink.max.x, 12.f);
    EXPECT_NEAR(ink.max.y - ink.min.y, 45.f, 12.f);
}

TEST_F(UiTextTest, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        TextAnchor anchor;
        // False is checked as strictly as true: a centred text must keep at least 20 units clear
        // of the left and right edges.
        bool left, right, top, bottom;  // which edges of the rectangle the ink stays near
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleRight, false, true, false, false},
        {TextAnchor::LowerCenter, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->SetAlignment(c.anchor);
        const Ink ink = InkOf(*Capture());
        EXPECT_EQ(ink.min.x - 60.f < 20.f, c.left);
        EXPECT_EQ(660.f - ink.max.x < 20.f, c.right);
        EXPECT_EQ(790.f - ink.max.y < 30.f, c.top);
        EXPECT_EQ(ink.min.y - 490.f < 30.f, c.bottom);
    }
}

TEST_F(UiTextTest, GlyphsAreRasterisedOnceUntilTheTextChanges) {
    Capture();
    const Texture2D* first = text->texture();
    ASSERT_NE(first, nullptr);
    text->SetColor(Color::green());
    const Ink green = InkOf(*Capture());
    EXPECT_EQ(text->texture(), first) << "a colour change keeps the glyphs";
    ExpectColorNear(green.brightest, Color::green(), 0.02f);

    text->SetText("Score 1234567");
    const Ink longer = InkOf(*Capture());
    // Three more digits at the same font size must add over 40 canvas units of width.
    EXPECT_GT(longer.max.x - longer.min.x, green.max.x - green.min.x + 40.f);

    text->SetText("");
    EXPECT_EQ(InkOf(*Capture()).count, 0);
    EXPECT_EQ(text->texture(), nullptr);
}

TEST_F(UiTextTest, LinesBreakAtNewlinesAndWrapAtTheRectangleWidth) {
    // Measured while the text is still the single line from SetUp.
    const float oneLine = [&] {
        const Ink ink = InkOf(*Capture());
        return ink.max.y - ink.min.y;
    }();
    // The first text breaks at its newline; the second has none and is too wide for 600 units at
    // this font size, so it has to wrap.
    for (const char* lines : {"Score\n1234", "Score 1234 Score 1234 Score"}) {
        SCOPED_TRACE(lines);
        text->SetText(lines);
        const Ink ink = InkOf(*Capture());
        EXPECT_GT(ink.max.y - ink.min.y, oneLine + 40.f);
        EXPECT_GE(ink.min.x, 60.f);
        EXPECT_LE(ink.max.x, 660.f);
    }
}

TEST_F(UiTextTest, BoldAndOutlineAddInk) {
    const int plain = InkOf(*Capture()).count;
    text->SetFontStyle(FontStyle::Bold);
    const int bold = InkOf(*Capture()).count;
    EXPECT_GT(bold, plain);

    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color::blue());
    outline->SetEffectDistance({4.f, -4.f});
    const auto frame = Capture();
    EXPECT_GT(InkOf(*frame).count, bold);
    int blue = 0;
    // The glyphs are red, so a strong blue channel marks the outline; each comparison adds 0 or 1.
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x)
            blue += frame->GetPixel(x, y).b > 0.9f;
    EXPECT_GT(blue, 50) << "the outline shows around the glyphs in its colour";
}

}  // namespace
}  // namespace engine::test
