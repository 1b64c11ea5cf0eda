#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/StaticState.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A 200 × 100 capture looking at the origin with a half-height of 5: 10 pixels per unit, the world
// from x −10 to 10 and y −5 to 5.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        ASSERT_TRUE(FrameCapture::Begin(200, 100));
        Look({0.f, 0.f, -10.f});
    }
    void TearDown() override { FrameCapture::End(); }

    void Look(glm::vec3 position, glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f)) {
        list.Begin(OrthographicView(position, rotation, 5.f, 200, 100));
        SDL_SetRenderDrawColor(FrameCapture::renderer(), 0, 0, 0, 255);
        SDL_RenderClear(FrameCapture::renderer());
    }

    // A square of side `size` centred on (x, y) at depth z.
    void Square(const SortKey& key, Color color, float x, float y, float size = 2.f, float z = 0.f,
                const Texture2D* texture = nullptr) {
        const float h = size * 0.5f;
        list.AddQuad(key, texture,
                     {DrawVertex{{x - h, y + h, z}, color, {0.f, 0.f}},
                      DrawVertex{{x + h, y + h, z}, color, {1.f, 0.f}},
                      DrawVertex{{x + h, y - h, z}, color, {1.f, 1.f}},
                      DrawVertex{{x - h, y - h, z}, color, {0.f, 1.f}}});
    }

    // The colour drawn at a world point (screen pixels count from the bottom left, like the texture).
    Color At(float x, float y) {
        list.Flush(FrameCapture::renderer());
        const glm::vec3 screen = list.view().WorldToScreen({x, y, 0.f});
        return FrameCapture::Read()->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    DrawList list;
};

void ExpectColorNear(Color actual, Color expected, float tolerance = 2.f / 255.f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(DrawListTest, SortsByLayerThenOrderThenDistanceThenSubmission) {
    struct Case {
        const char* what;
        SortKey red, blue;
        Color top;
    };
    const Case cases[] = {
        {"a later layer wins over a higher order", {1, 0, 0.f}, {0, 100, 0.f}, Color::red()},
        {"a higher order wins within a layer", {0, 3, 0.f}, {0, 4, 0.f}, Color::blue()},
        {"the nearer wins at equal order", {0, 0, 5.f}, {0, 0, 9.f}, Color::red()},
        {"the one added later wins when all is equal", {0, 0, 1.f}, {0, 0, 1.f}, Color::blue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Look({0.f, 0.f, -10.f});
        Square(c.red, Color::red(), 0.f, 0.f);
        Square(c.blue, Color::blue(), 0.5f, 0.f);
        ExpectColorNear(At(0.2f, 0.f), c.top);
        ExpectColorNear(At(-0.8f, 0.f), Color::red());  // only red there
    }
}

TEST_F(DrawListTest, MapsTheWorldThroughTheView) {
    Square({}, Color::green(), 6.f, -3.f, 1.f);
    ExpectColorNear(At(6.f, -3.f), Color::green());
    ExpectColorNear(At(-6.f, 3.f), Color::black());

    // Moved right by 6 and up by 2, the camera sees that square at its left of centre.
    Look({6.f, 2.f, -10.f});
    Square({}, Color::green(), 6.f, -3.f, 1.f);
    list.Flush(FrameCapture::renderer());
    EXPECT_EQ(FrameCapture::Read()->GetPixel(100, 50 - 50), Color::green());
    // Turned a quarter about its view axis, the camera's right is the world's up.
    Look({0.f, 0.f, -10.f}, glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f)));
    EXPECT_NEAR(list.view().WorldToScreen({0.f, 3.f, 0.f}).x, 130.f, 1e-3f);
}

TEST_F(DrawListTest, BlendsByAlphaAndTintsTextures) {
    Square({0, 0, 0.f}, Color::white(), 0.f, 0.f, 4.f);
    Square({0, 1, 0.f}, Color(1.f, 0.f, 0.f, 0.5f), 0.f, 0.f, 2.f);
    ExpectColorNear(At(0.f, 0.f), Color(1.f, 0.5f, 0.5f));
    ExpectColorNear(At(1.5f, 0.f), Color::white());

    // A texture's top-left pixel lands at the quad's top-left corner, tinted by the vertex colour.
    Look({0.f, 0.f, -10.f});
    Texture2D texture(2, 2);
    texture.SetPixel(0, 1, Color::white());  // top left
    texture.SetPixel(1, 0, Color::green());  // bottom right
    Square({}, Color(1.f, 1.f, 0.f), 0.f, 0.f, 4.f, 0.f, &texture);
    ExpectColorNear(At(-1.f, 1.f), Color(1.f, 1.f, 0.f));
    ExpectColorNear(At(1.f, -1.f), Color::green());
    ExpectColorNear(At(1.f, 1.f), Color::black());  // transparent: nothing drawn over the clear
}

TEST_F(DrawListTest, BatchesRunsOfOneTextureAfterSorting) {
    Texture2D a(1, 1), b(1, 1);
    Square({0, 1}, Color::white(), 0.f, 0.f, 1.f, 0.f, &a);
    Square({0, 3}, Color::white(), 0.f, 0.f, 1.f, 0.f, &a);
    Square({0, 2}, Color::white(), 0.f, 0.f, 1.f, 0.f, &b);  // sorts between the two a's
    Square({0, 4}, Color::white(), 1.f, 0.f, 1.f, 0.f, &a);
    Square({0, 9}, Color::white(), 50.f, 0.f, 1.f, 0.f, &b);  // off screen: dropped
    EXPECT_EQ(list.drawCount(), 4);
    list.Flush(FrameCapture::renderer());
    EXPECT_EQ(list.batchCount(), 3);

    Look({0.f, 0.f, -10.f});
    for (int i = 0; i < 50; ++i)
        Square({0, i}, Color::white(), 0.f, 0.f, 1.f, 0.f, &a);
    list.Flush(FrameCapture::renderer());
    EXPECT_EQ(list.batchCount(), 1);
}

TEST_F(DrawListTest, SkipsBrokenTriangles) {
    const DrawVertex vertices[3] = {
        {{-1.f, -1.f, 0.f}, Color::red()}, {{1.f, -1.f, 0.f}, Color::red()}, {{0.f, 1.f, 0.f}, Color::red()}};
    const int broken[] = {0, 1, 7};
    list.AddTriangles({}, nullptr, vertices, broken);
    EXPECT_EQ(list.drawCount(), 0);
    const int good[] = {0, 1, 2, 0, 1};  // a trailing partial triangle is ignored
    list.AddTriangles({}, nullptr, vertices, good);
    ExpectColorNear(At(0.f, -0.5f), Color::red());
}

}  // namespace
}  // namespace engine
