#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A 200 × 100 drawing with soft edges: a red disc on blue.
constexpr const char* kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 20 10'>"
    "<rect width='20' height='10' fill='#0000ff'/><circle cx='7' cy='5' r='4.3' fill='#ff0000'/></svg>";

std::vector<Color> PixelsOf(const Texture2D& texture) {
    std::vector<Color> pixels;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) pixels.push_back(texture.GetPixel(x, y));
    return pixels;
}

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        Write("Art/disc.svg", kDisc);
        Resources::SetRoot(assets.path());
    }
    void TearDown() override { StaticReset::ResetAll(); }

    void Write(const std::string& path, const std::string& text) {
        const fs::path file = assets / "Sprites" / path;
        fs::create_directories(file.parent_path());
        WriteBytes(file, text);
    }

    // The disc's pixels drawn at 48 pixels per unit by a fresh engine, as a new run of the game would.
    std::vector<Color> DrawInANewRun() {
        StaticReset::ResetAll();
        Resources::SetRoot(assets.path());
        RasterCache::Use(cache.path());
        SpriteLibrary::SetPixelsPerUnit(48.f);
        auto sprite = SpriteLibrary::LoadSprite("Art/disc");
        return sprite ? PixelsOf(*sprite->texture()) : std::vector<Color>{};
    }

    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(cache.path())) files.push_back(entry.path());
        return files;
    }

    TempFolder assets;
    TempFolder cache;
};

// The second run reads the drawing the first one made, pixel for pixel; a changed drawing is drawn anew.
TEST_F(RasterCacheTest, ALaterRunReadsTheArtAnEarlierOneDrew) {
    const std::vector<Color> drawn = DrawInANewRun();
    ASSERT_EQ(SpriteLibrary::rasterizeCount(), 1);
    ASSERT_EQ(CacheFiles().size(), 1u);

    EXPECT_EQ(DrawInANewRun(), drawn);
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 0) << "found in the cache, not drawn";

    std::string green = kDisc;
    green.replace(green.find("#ff0000"), 7, "#00ff00");
    Write("Art/disc.svg", green);
    const std::vector<Color> changed = DrawInANewRun();
    EXPECT_EQ(SpriteLibrary::rasterizeCount(), 1) << "another drawing, drawn again";
    EXPECT_NE(changed, drawn);
    EXPECT_EQ(CacheFiles().size(), 2u);
}

TEST_F(RasterCacheTest, WithoutAFolderNothingIsKept) {
    StaticReset::ResetAll();
    Resources::SetRoot(assets.path());
    auto sprite = SpriteLibrary::LoadSprite("Art/disc");
    ASSERT_TRUE(sprite);
    sprite->texture()->GetPixel(0, 0);
    EXPECT_FALSE(RasterCache::enabled());
    EXPECT_TRUE(CacheFiles().empty());
}

// A file that does not hold exactly the drawing asked for is not used: the art is drawn again, right,
// and the file replaced.
TEST_F(RasterCacheTest, AFileThatDoesNotMatchIsDrawnAgainAndReplaced) {
    const std::vector<Color> drawn = DrawInANewRun();
    const fs::path file = CacheFiles().at(0);
    const std::string good = ReadBytes(file);
    struct Damage {
        const char* what;
        std::function<std::string(std::string)> make;
    };
    const std::vector<Damage> damages = {
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 5); }},
        {"a byte longer", [](std::string bytes) { return bytes + "x"; }},
        {"a pixel changed", [](std::string bytes) { bytes[bytes.size() / 2] ^= 0x10; return bytes; }},
        {"another rasteriser", [](std::string bytes) { bytes[8] ^= 1; return bytes; }},
        {"another drawing's header", [](std::string bytes) { bytes[32] ^= 1; return bytes; }},
        {"not a cache file", [](std::string) { return std::string("hello"); }},
        {"empty", [](std::string) { return std::string(); }},
    };
    for (const Damage& damage : damages) {
        WriteBytes(file, damage.make(good));
        EXPECT_EQ(DrawInANewRun(), drawn) << damage.what;
        EXPECT_EQ(SpriteLibrary::rasterizeCount(), 1) << damage.what;
        EXPECT_EQ(ReadBytes(file), good) << damage.what << ": replaced by the right drawing";
    }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeUsedIsToldOnceAndTheArtStillDrawn) {
    const fs::path notAFolder = cache / "taken";
    WriteBytes(notAFolder, "a file");
    logging::Capture log;
    RasterCache::Use(notAFolder / "art");
    EXPECT_FALSE(RasterCache::enabled());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // A folder that goes away while the game runs: the first write that fails says so, the rest are quiet.
    const fs::path gone = cache / "gone";
    RasterCache::Use(gone);
    fs::remove_all(gone);
    SpriteLibrary::SetPixelsPerUnit(48.f);
    auto disc = SpriteLibrary::LoadSprite("Art/disc");
    SpriteLibrary::SetPixelsPerUnit(96.f);
    EXPECT_EQ(disc->texture()->GetPixel(67, 48), Color::red()) << "drawn all the same";
    SpriteLibrary::SetPixelsPerUnit(48.f);
    disc->texture()->GetPixel(0, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Over its limit the folder loses the files used longest ago, down to three quarters of it; what a write
// cut short left long ago goes too, a fresh one may be another run's and stays.
TEST_F(RasterCacheTest, AFolderOverItsLimitLosesTheFilesUsedLongestAgo) {
    const auto now = fs::file_time_type::clock::now();
    const auto put = [&](const std::string& name, std::size_t bytes, std::chrono::hours age) {
        WriteBytes(cache / name, std::string(bytes, 'x'));
        fs::last_write_time(cache / name, now - age);
    };
    put("a.art", 400, std::chrono::hours(30));
    put("b.art", 400, std::chrono::hours(20));
    put("c.art", 400, std::chrono::hours(10));
    put("d.art", 400, std::chrono::hours(1));
    put("old.art.7-1.tmp", 10, std::chrono::hours(2));
    put("new.art.7-2.tmp", 10, std::chrono::hours(0));
    put("notes.txt", 5000, std::chrono::hours(40));
    RasterCache::Use(cache.path(), 1100);
    EXPECT_FALSE(fs::exists(cache / "a.art"));
    EXPECT_FALSE(fs::exists(cache / "b.art"));
    EXPECT_TRUE(fs::exists(cache / "c.art"));
    EXPECT_TRUE(fs::exists(cache / "d.art"));
    EXPECT_FALSE(fs::exists(cache / "old.art.7-1.tmp"));
    EXPECT_TRUE(fs::exists(cache / "new.art.7-2.tmp"));
    EXPECT_TRUE(fs::exists(cache / "notes.txt")) << "only the cache's own files are touched";

    RasterCache::Use(cache.path(), 1100);
    EXPECT_TRUE(fs::exists(cache / "c.art")) << "under the limit, nothing more goes";
}

}  // namespace
}  // namespace engine
