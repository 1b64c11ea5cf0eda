#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

void ExpectColorNear(Color actual, Color expected, float tolerance = 1.f / 255.f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { StaticReset::ResetAll(); }
};

TEST_F(TextureTest, PngRoundTripKeepsSizeAndEveryPixel) {
    Texture2D source(3, 2);
    source.SetPixel(0, 0, Color::red());
    source.SetPixel(2, 0, Color(0.f, 1.f, 0.f, 0.5f));
    source.SetPixel(1, 1, Color::FromBytes(10, 20, 30, 40));
    const std::vector<std::uint8_t> png = source.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png[1], 'P');

    Texture2D loaded(128, 128);  // the image's own size replaces this one
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), 3);
    ASSERT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels(), source.GetPixels());
    ExpectColorNear(loaded.GetPixel(0, 0), Color::red());
    ExpectColorNear(loaded.GetPixel(2, 0), Color(0.f, 1.f, 0.f, 0.5f));
}

// Every channel of every pixel of a picture wider than a few pixels, and a surface of another format
// whose rows are padded, come back from the PNG as they went in.
TEST_F(TextureTest, PngOfAWidePictureAndOfAnotherPixelFormatKeepsEveryPixel) {
    Texture2D wide(37, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 37; ++x)
            wide.SetPixel(x, y, Color::FromBytes(x * 7, 255 - x * 3, y * 50, 255 - (x + y) % 9 * 20));
    }
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(wide.EncodeToPNG()));
    EXPECT_EQ(loaded.GetPixels(), wide.GetPixels());

    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    ASSERT_GT(rgb->pitch, 5 * 3);
    auto* bytes = static_cast<std::uint8_t*>(rgb->pixels);
    for (int y = 0; y < 3; ++y) {
        for (int i = 0; i < 15; ++i)
            bytes[y * rgb->pitch + i] = static_cast<std::uint8_t>(y * 80 + i * 11);
    }
    std::string error;
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(*rgb, error);
    ASSERT_FALSE(png.empty()) << error;
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), 5);
    // Rows count from the bottom: the surface's top row is row 2.
    EXPECT_EQ(loaded.GetPixel(1, 2), Color::FromBytes(33, 44, 55, 255));
    EXPECT_EQ(loaded.GetPixel(4, 0), Color::FromBytes(36, 47, 58, 255));  // 292, 303 and 314 kept to a byte
}

TEST_F(TextureTest, BrokenImageBytesLogAndKeepThePixels) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::blue());
    logging::Capture log;
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::blue());
}

TEST_F(TextureTest, PixelsCountFromTheBottomLeftAndClampAtTheEdges) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::red());    // bottom left
    texture.SetPixel(1, 1, Color::blue());   // top right
    texture.SetPixel(5, 5, Color::green());  // outside: ignored
    EXPECT_EQ(texture.GetPixel(0, 0), Color::red());
    EXPECT_EQ(texture.GetPixel(-3, -1), Color::red());
    EXPECT_EQ(texture.GetPixel(7, 9), Color::blue());
    // Rows are stored from the top down for the renderer: the top-right pixel ends the first row.
    EXPECT_EQ(texture.rgba()[4 + 2], 255);
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(3)));
}

TEST_F(TextureTest, BilinearSamplingBlendsTheNearestPixelCentres) {
    // Columns: black, white; rows the same from the bottom up: a 2 × 2 ramp along x.
    Texture2D texture(2, 2);
    for (int y = 0; y < 2; ++y) {
        texture.SetPixel(0, y, Color::black());
        texture.SetPixel(1, y, Color::white());
    }
    struct Case {
        float u, v, expected;
    };
    for (const Case& c : {Case{0.25f, 0.5f, 0.f}, Case{0.75f, 0.5f, 1.f}, Case{0.5f, 0.5f, 0.5f},
                          Case{0.375f, 0.2f, 0.25f}, Case{0.f, 0.f, 0.f}, Case{1.f, 1.f, 1.f}}) {
        SCOPED_TRACE(testing::Message() << "u " << c.u << " v " << c.v);
        ExpectColorNear(texture.GetPixelBilinear(c.u, c.v), Color(c.expected, c.expected, c.expected, 1.f),
                        1e-4f);
    }
    // Along v on a vertical ramp: the bottom row red, the top row blue.
    Texture2D vertical(1, 4);
    for (int y = 0; y < 4; ++y)
        vertical.SetPixel(0, y, Color::Lerp(Color::red(), Color::blue(), y / 3.f));
    ExpectColorNear(vertical.GetPixelBilinear(0.5f, 0.5f), Color::Lerp(Color::red(), Color::blue(), 0.5f),
                    0.01f);
}

// Deferred work makes the pixels just before they are first needed, once and in order; the texture
// counts as changed when the work is given, so a renderer that uploads it then uploads it only once.
TEST_F(TextureTest, DeferredWorkRunsOnceBeforeThePixelsAreFirstNeeded) {
    Texture2D texture(2, 1);
    const std::uint64_t fresh = texture.revision();
    int runs = 0;
    texture.Defer([&](Texture2D& pixels) {
        ++runs;
        pixels.SetPixel(0, 0, Color::red());
    });
    texture.Defer([&](Texture2D& pixels) { pixels.SetPixel(0, 0, Color::blue()); });
    const std::uint64_t announced = texture.revision();
    EXPECT_NE(announced, fresh);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(texture.width(), 2);

    EXPECT_EQ(texture.GetPixel(0, 0), Color::blue());  // the later work wins
    EXPECT_EQ(texture.GetPixel(1, 0), Color::clear());
    EXPECT_EQ(texture.revision(), announced);
    EXPECT_EQ(texture.rgba()[2], 255);
    EXPECT_EQ(runs, 1);

    texture.SetPixel(1, 0, Color::green());  // a change after the work is a change again
    EXPECT_NE(texture.revision(), announced);
    EXPECT_EQ(runs, 1);
}

TEST_F(TextureTest, SpriteFromARectangleWithACentredPivot) {
    auto texture = std::make_shared<Texture2D>(128, 64);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 128, 64), {0.5f, 0.5f});
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.f);
    EXPECT_EQ(sprite->bounds().center, glm::vec3(0.f));
    EXPECT_EQ(sprite->bounds().size(), glm::vec3(1.28f, 0.64f, 0.f));

    auto corner = Sprite::Create(texture, Rect(64, 32, 64, 32), {0.f, 0.f}, 32.f);
    EXPECT_EQ(corner->bounds().min(), glm::vec3(0.f));
    EXPECT_EQ(corner->bounds().max(), glm::vec3(2.f, 1.f, 0.f));
    // The top-right quarter, as texture coordinates from the top left.
    EXPECT_EQ(corner->source().uvTopLeft, glm::vec2(0.5f, 0.f));
    EXPECT_EQ(corner->source().uvBottomRight, glm::vec2(1.f, 0.5f));

    logging::Capture log;
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0.5f, 0.5f}), nullptr);
    auto clamped = Sprite::Create(texture, Rect(100, 0, 100, 64), {0.5f, 0.5f});
    EXPECT_EQ(clamped->rect(), Rect(100, 0, 28, 64));
    EXPECT_TRUE(log.Contains("outside the texture", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
