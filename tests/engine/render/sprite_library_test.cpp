#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgSize.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 200 × 100 drawing (2 × 1 world units): the left half red, the right half blue.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 20 10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
    "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/></svg>";

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        root = fs::path(::testing::TempDir()) / ("sprites_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Write("Balls/halves.svg", kHalves);
        Write("Broken/not_svg.svg", "<svg this is not");
        Texture2D png(4, 2);
        png.SetPixel(3, 1, Color::green());
        const std::vector<std::uint8_t> bytes = png.EncodeToPNG();
        Write("Background/photo.png", std::string(bytes.begin(), bytes.end()));
        Resources::SetRoot(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A file of the sprite folder.
    void Write(const std::string& path, const std::string& text) {
        const fs::path file = root / "Sprites" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path root;
};

// A drawing is rasterised once per scale, and only when its pixels are wanted: loading it and changing the
// scale give its size at once, reading or drawing it draws it.
TEST_F(SpriteLibraryTest, SvgIsRasterisedAtTheScreenScaleOnlyWhenItsPixelsAreWanted) {
    auto sprite = SpriteLibrary::LoadSprite("Balls/halves");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "halves");
    EXPECT_EQ(sprite->texture()->width(), 200);  // its own size at 100 pixels per unit
    EXPECT_EQ(sprite->bounds().size(), glm::vec3(2.f, 1.f, 0.f));
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 0);

    SpriteLibrary::SetPixelsPerUnit(48.f);
    EXPECT_EQ(sprite->texture()->width(), 96);
    EXPECT_EQ(sprite->texture()->height(), 48);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 48.f);
    EXPECT_NEAR(sprite->bounds().size().x, 2.f, 1e-5f);  // the same size in the world
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 0) << "the art at 100 pixels per unit was never wanted";
    const Texture2D& small = *sprite->texture();
    EXPECT_EQ(small.GetPixel(10, 24), Color::red());
    EXPECT_EQ(small.GetPixel(90, 24), Color::blue());
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 1);

    SpriteLibrary::SetPixelsPerUnit(49.f);  // too small a change to draw again
    EXPECT_EQ(small.GetPixel(90, 24), Color::blue());
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 1);
    SpriteLibrary::SetPixelsPerUnit(250.f);
    EXPECT_EQ(sprite->texture()->width(), 500);
    EXPECT_EQ(SpriteLibrary::LoadSprite("Balls/halves"), sprite);  // the same sprite, sharper
    EXPECT_EQ(sprite->texture()->GetPixel(490, 10), Color::blue());
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 2);
}

TEST_F(SpriteLibraryTest, SmallSpritesShareAnAtlasPageButKeepTheirOwnTexture) {
    auto sprite = SpriteLibrary::LoadSprite("Balls/halves");
    const SpriteSource source = sprite->source();
    ASSERT_NE(source.texture, sprite->texture().get());
    EXPECT_GT(source.texture->width(), sprite->texture()->width());
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 0) << "a page is filled when it is first wanted";
    // The sprite's top-left pixel in the page is red, its top-right blue (uv from the top left).
    const auto texel = [&](glm::vec2 uv) {
        return source.texture->GetPixel(
            static_cast<int>(uv.x * source.texture->width()),
            source.texture->height() - 1 - static_cast<int>(uv.y * source.texture->height()));
    };
    EXPECT_EQ(texel(source.uvTopLeft), Color::red());
    EXPECT_EQ(texel({source.uvBottomRight.x - 1e-4f, source.uvTopLeft.y}), Color::blue());
    // Whole-texture sampling reads the sprite's own picture, not the page.
    EXPECT_EQ(sprite->texture()->GetPixelBilinear(0.2f, 0.2f), Color::red());
}

// The frame that first shows a scene draws its new art on several threads before the page that holds
// it is copied: the same pixels as drawing it there and then, each drawing made once.
TEST_F(SpriteLibraryTest, ArtDrawnAheadOnOtherThreadsIsTheArtDrawnWhenFirstWanted) {
    Write("Balls/stripes.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='60'>"
          "<rect width='90' height='20' fill='#00ff00'/><rect y='20' width='90' height='40' "
          "fill='#ffff00'/></svg>");
    const auto drawn = [this](bool ahead) {
        StaticReset::ResetAll();
        Resources::SetRoot(root);
        auto halves = SpriteLibrary::LoadSprite("Balls/halves");
        auto stripes = SpriteLibrary::LoadSprite("Balls/stripes");
        const Texture2D* page = halves->source().texture;
        EXPECT_EQ(stripes->source().texture, page);
        if (ahead) {
            EXPECT_TRUE(page->HasWorkAhead());
            const Texture2D* textures[] = {page, page};
            Texture2D::RunWorkAhead(textures);
            EXPECT_FALSE(page->HasWorkAhead());
            EXPECT_EQ(SpriteLibrary::rasterizeCount(), 0) << "the pixels are copied in when wanted";
        }
        std::vector<Color> pixels = page->GetPixels();
        EXPECT_EQ(SpriteLibrary::rasterizeCount(), 2);
        return pixels;
    };
    const std::vector<Color> inline_ = drawn(false);
    EXPECT_EQ(drawn(true), inline_);
}

TEST_F(SpriteLibraryTest, PngKeepsItsPixels) {
    auto sprite = SpriteLibrary::LoadSprite("Background/photo");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 4);
    EXPECT_EQ(sprite->texture()->GetPixel(3, 1), Color::green());
    SpriteLibrary::SetPixelsPerUnit(300.f);
    EXPECT_EQ(sprite->texture()->width(), 4);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.f);
}

TEST_F(SpriteLibraryTest, MissingOrBrokenArtLogsOnceAndGivesAChecker) {
    for (const char* path : {"Background/map_99", "Broken/not_svg", "../outside"}) {
        SCOPED_TRACE(path);
        logging::Capture log;
        auto sprite = SpriteLibrary::LoadSprite(path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(path, LogLevel::Warning));
        const Texture2D& checker = *sprite->texture();
        EXPECT_EQ(checker.GetPixel(0, 0), Color::magenta());
        EXPECT_EQ(checker.GetPixel(4, 0), Color::black());
        EXPECT_EQ(checker.GetPixel(4, 4), Color::magenta());
        EXPECT_EQ(sprite->bounds().size(), glm::vec3(1.f, 1.f, 0.f));

        log.Clear();
        EXPECT_EQ(SpriteLibrary::LoadSprite(path), sprite);
        EXPECT_EQ(log.entries().size(), 0u);
    }
}

// Art that declares itself larger than the screen could ever need is never rasterised: one clear line,
// and the placeholder in its place.
TEST_F(SpriteLibraryTest, HugeArtGivesALineAndThePlaceholder) {
    Write("Huge/billboard.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='100000000' height='100000000'>"
          "<rect width='100000000' height='100000000' fill='#ff0000'/></svg>");
    Write("Huge/endless.svg", "<svg width='1e300' height='1e300' viewBox='0 0 1 1'/>");
    Write("Huge/strip.svg", "<svg width='5000' height='10'><rect width='5000' height='10'/></svg>");
    for (const char* path : {"Huge/billboard", "Huge/endless", "Huge/strip"}) {
        SCOPED_TRACE(path);
        logging::Capture log;
        auto sprite = SpriteLibrary::LoadSprite(path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(std::string("\"") + path + "\" would take", LogLevel::Error));
        EXPECT_TRUE(log.Contains("4096 x 4096", LogLevel::Error));
        EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color::magenta()) << "the placeholder";
    }
}

TEST_F(SpriteLibraryTest, ArtThatWouldOutgrowTheLimitAtANewScaleKeepsItsPixels) {
    Write("Background/wide.svg",
          "<svg width='2000' height='100'><rect width='2000' height='100' fill='#0000ff'/></svg>");
    auto sprite = SpriteLibrary::LoadSprite("Background/wide");
    ASSERT_EQ(sprite->texture()->width(), 2000);
    logging::Capture log;
    SpriteLibrary::SetPixelsPerUnit(250.f);
    EXPECT_TRUE(log.Contains("5000 x 250", LogLevel::Error));
    EXPECT_EQ(sprite->texture()->width(), 2000);
    EXPECT_EQ(sprite->texture()->GetPixel(10, 10), Color::blue());
    EXPECT_NEAR(sprite->bounds().size().x, 20.f, 1e-4f) << "the same size in the world";
}

// A sprite's size is known before its art is drawn; for every shipped drawing it is the size the
// rasteriser then makes (asked to fit the drawing's own size at that scale), so nothing in the world
// moves or changes size when the pixels come.
TEST(ShippedArtTest, EverySpriteHasTheSizeItsRasterisationWillHave) {
    StaticReset::ResetAll();
    const fs::path folder = Resources::Root() / "Sprites";
    ASSERT_TRUE(fs::is_directory(folder));
    for (const float pixelsPerUnit : {37.5f, 71.13f, 100.f}) {
        SCOPED_TRACE(testing::Message() << pixelsPerUnit << " pixels per unit");
        SpriteLibrary::Clear();
        SpriteLibrary::SetPixelsPerUnit(pixelsPerUnit);
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (file.path().extension() != ".svg") continue;
            const std::string path = fs::relative(file.path(), folder).replace_extension().generic_string();
            const std::optional<std::string> text = ReadFile(file.path());
            ASSERT_TRUE(text) << path;
            const std::optional<SvgSize> natural = SvgSize::Of(*text);
            ASSERT_TRUE(natural) << path;
            std::string error;
            const double scale = pixelsPerUnit / 100.0;
            const SurfacePtr drawn =
                ImageCodec::RasterizeSvg(std::vector<std::uint8_t>(text->begin(), text->end()),
                                         static_cast<int>(std::lround(natural->width * scale)),
                                         static_cast<int>(std::lround(natural->height * scale)), error);
            ASSERT_TRUE(drawn) << path << ": " << error;
            const Texture2D& texture = *SpriteLibrary::LoadSprite(path)->texture();
            EXPECT_EQ(texture.width(), drawn->w) << path;
            EXPECT_EQ(texture.height(), drawn->h) << path;
        }
    }
}

}  // namespace
}  // namespace engine
