#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

constexpr float kArtPixelsPerUnit = 100.f;  // the scale an SVG's own size is drawn at
constexpr float kRescaleTolerance = 0.05f;  // relative change of scale that asks for a new rasterisation
constexpr double kMaxRasterSide = 4096.0;   // art needing more pixels than this on a side is refused
constexpr std::string_view kSpriteFolder = "Sprites";  // under the asset root

struct SvgArt {
    std::vector<std::uint8_t> document;
    SvgSize natural;  // its own size: at 100 pixels per world unit
};

struct Entry {
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<const SvgArt> svg;  // none for PNG art and placeholders
};

// A size in whole pixels.
struct Extent {
    int width = 1;
    int height = 1;
};

struct Library {
    std::map<std::string, Entry, std::less<>> entries;
    SpriteAtlas atlas;
    float pixelsPerUnit = kArtPixelsPerUnit;  // the scale SVG art is rasterised at now
    int rasterizations = 0;
    std::shared_ptr<Texture2D> checker;
};

Library g_library;
StaticReset g_reset([] { g_library = Library{}; });

std::string NameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::shared_ptr<Texture2D> Checker() {
    if (g_library.checker) return g_library.checker;
    constexpr int kSide = 16, kCell = 4;
    g_library.checker = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            g_library.checker->SetPixel(x, y, magenta ? Color::magenta() : Color::black());
        }
    }
    g_library.checker->name = "missing sprite";
    return g_library.checker;
}

// "840 x 1400"; a side too large to read in full is written short ("1e+09").
std::string PixelSize(double width, double height) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g x %.6g", width, height);
    return text;
}

// The pixels the rasteriser makes of art asked to fit `asked`: it scales the drawing's own size
// uniformly by the smaller of the two ratios, in single precision, and rounds each side up.
Extent RasterSize(const SvgSize& natural, Extent asked) {
    const float width = static_cast<float>(natural.width), height = static_cast<float>(natural.height);
    const float scale =
        std::min(static_cast<float>(asked.width) / width, static_cast<float>(asked.height) / height);
    return {static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale))};
}

// One drawing of art at one size: made on any thread (it touches only what it holds), copied into
// its texture on the drawing thread.
struct RasterJob {
    std::shared_ptr<const SvgArt> art;
    Extent asked;
    std::string path;
    SurfacePtr made;
    std::string error;
    bool tried = false;
    bool drawn = false;  // by the rasteriser, not found in the art cache

    // A drawing that threw is left to the drawing thread, where the error shows.
    void Make() {
        if (tried) return;
        made = RasterCache::Find(art->document, asked.width, asked.height);
        if (!made) {
            made = ImageCodec::RasterizeSvg(art->document, asked.width, asked.height, error);
            drawn = made != nullptr;
            if (made) RasterCache::Keep(art->document, asked.width, asked.height, *made);
        }
        tried = true;
    }

    // Draws the art into `pixels` (a texture of the size the rasteriser gives for `asked`).
    void Finish(Texture2D& pixels) {
        Make();
        if (!made) {
            LogError("Cannot rasterise sprite \"" + path + "\": " + error);
            return;
        }
        if (drawn) ++g_library.rasterizations;
        pixels.Paste(*made);
        made.reset();
    }
};

// A texture of the SVG drawn so that one world unit has `pixelsPerUnit` pixels. Its size is known at
// once; the drawing is made when its pixels are first needed. Null, logged, for art that would need
// more than kMaxRasterSide pixels on a side at that scale.
std::shared_ptr<Texture2D> Rasterize(std::shared_ptr<const SvgArt> art, float pixelsPerUnit,
                                     std::string_view path) {
    const double scale = pixelsPerUnit / kArtPixelsPerUnit;
    const double width = art->natural.width * scale, height = art->natural.height * scale;
    if (width > kMaxRasterSide || height > kMaxRasterSide) {
        LogError("Sprite \"" + std::string(path) + "\" would take " + PixelSize(width, height) +
                 " pixels on this screen, more than the " + PixelSize(kMaxRasterSide, kMaxRasterSide) +
                 " that art is drawn at");
        return nullptr;
    }
    const Extent asked{std::max(1, static_cast<int>(std::lround(width))),
                       std::max(1, static_cast<int>(std::lround(height)))};
    const Extent made = RasterSize(art->natural, asked);
    auto texture = std::make_shared<Texture2D>(made.width, made.height);
    auto job =
        std::make_shared<RasterJob>(RasterJob{std::move(art), asked, std::string(path), nullptr, {}, false});
    texture->Defer([job](Texture2D& pixels) { job->Finish(pixels); });
    texture->DeferAhead([job] { job->Make(); });
    return texture;
}

// Pixels per unit of a rasterisation, so that the sprite keeps the art's size in the world.
float PixelsPerUnitOf(const Texture2D& texture, const SvgArt& art) {
    return static_cast<float>(texture.width() * kArtPixelsPerUnit / art.natural.width);
}

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture2D> texture, float pixelsPerUnit,
                                 std::string_view path) {
    const Rect whole(0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    texture->name = NameOf(path);
    auto sprite = Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
    sprite->name = NameOf(path);
    return sprite;
}

std::optional<Entry> LoadSvg(std::string_view path, const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    const std::optional<SvgSize> natural = SvgSize::Of(*text);
    if (!natural) {
        LogError("Sprite \"" + std::string(path) + "\": " + file.string() +
                 " is not an SVG drawing that gives its size (width and height, or a viewBox)");
        return std::nullopt;
    }
    auto art = std::make_shared<const SvgArt>(SvgArt{BytesOf(*text), *natural});
    std::shared_ptr<Texture2D> texture = Rasterize(art, g_library.pixelsPerUnit, path);
    if (!texture) return std::nullopt;
    const float pixelsPerUnit = PixelsPerUnitOf(*texture, *art);
    return Entry{SpriteOf(std::move(texture), pixelsPerUnit, path), std::move(art)};
}

std::optional<Entry> LoadPng(std::string_view path, const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(BytesOf(*bytes))) {
        LogError("Sprite \"" + std::string(path) + "\": " + file.string() + " is not a readable image");
        return std::nullopt;
    }
    return Entry{SpriteOf(std::move(texture), kArtPixelsPerUnit, path), nullptr};
}

Entry Load(std::string_view path) {
    if (Resources::IsSafePath(path)) {
        const std::string underSprites = std::string(kSpriteFolder) + "/" + std::string(path);
        if (auto svg = Resources::Find(underSprites, ".svg")) {
            if (auto entry = LoadSvg(path, *svg)) return std::move(*entry);
        } else if (auto png = Resources::Find(underSprites, ".png")) {
            if (auto entry = LoadPng(path, *png)) return std::move(*entry);
        } else {
            LogWarning("Sprite not found: \"" + std::string(path) + "\" (no .svg or .png under " +
                       (Resources::Root() / kSpriteFolder).string() + ")");
        }
    } else {
        LogWarning("Sprite not found: \"" + std::string(path) + "\" is not a path inside the asset folder");
    }
    auto placeholder = Sprite::Create(Checker(), Rect(0.f, 0.f, 16.f, 16.f), {0.5f, 0.5f}, 16.f);
    placeholder->name = NameOf(path);
    return Entry{std::move(placeholder), nullptr};
}

void Rerasterize(std::string_view path, Entry& entry) {
    std::shared_ptr<Texture2D> texture = Rasterize(entry.svg, g_library.pixelsPerUnit, path);
    if (!texture) return;  // keeps the old pixels
    texture->name = entry.sprite->texture()->name;
    const float pixelsPerUnit = PixelsPerUnitOf(*texture, *entry.svg);
    entry.sprite->Rebind(std::move(texture), pixelsPerUnit);
}

}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::LoadSprite(std::string_view path) {
    auto it = g_library.entries.find(path);
    if (it == g_library.entries.end()) {
        it = g_library.entries.emplace(std::string(path), Load(path)).first;
        if (it->second.svg) g_library.atlas.Add(*it->second.sprite);
    }
    return it->second.sprite;
}

void SpriteLibrary::SetPixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.f)) return;
    if (std::abs(pixelsPerUnit / g_library.pixelsPerUnit - 1.f) <= kRescaleTolerance) return;
    Log("Rasterising sprites again at " + std::to_string(pixelsPerUnit) + " pixels per unit");
    g_library.pixelsPerUnit = pixelsPerUnit;
    g_library.atlas.Clear();
    for (auto& [path, entry] : g_library.entries) {
        if (!entry.svg) continue;
        Rerasterize(path, entry);
        g_library.atlas.Add(*entry.sprite);
    }
}

float SpriteLibrary::pixelsPerUnit() {
    return g_library.pixelsPerUnit;
}

int SpriteLibrary::rasterizeCount() {
    return g_library.rasterizations;
}

void SpriteLibrary::Clear() {
    g_library = Library{};
}

}  // namespace engine
