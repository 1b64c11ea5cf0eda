/*
 * Keeps one greyscale copy per source texture, made pixel by pixel with Shade and remade when the
 * source's revision differs. The table owns the copies, so a pointer from Of lasts only until its
 * copy is remade, dropped or reset.
 */
#include "engine/ui/GreyTextures.h"

#include <unordered_map>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct GreyCopy {
    std::weak_ptr<Texture2D> source;
    std::uint64_t revision = 0;
    std::unique_ptr<Texture2D> grey;
};

std::unordered_map<const Texture2D*, GreyCopy> g_copies;
StaticReset g_reset([] { g_copies.clear(); });

std::unique_ptr<Texture2D> Desaturate(const Texture2D& source) {
    auto grey = std::make_unique<Texture2D>(source.width(), source.height());
    std::vector<Color> pixels = source.GetPixels();
    for (Color& pixel : pixels)
        pixel = GreyTextures::Shade(pixel);
    grey->SetPixels(pixels);
    return grey;
}

// Copies whose texture is gone (another texture may come to live at the same address).
void DropOrphans() {
    std::erase_if(g_copies, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace

Color GreyTextures::Shade(Color color) {
    // The weights add up to 1, so white stays white; pure red (1, 0, 0) becomes 0.299 in each
    // channel.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luminance, luminance, luminance, color.a};
}

const Texture2D* GreyTextures::Of(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    // Must come before the lookup, or a new texture at a reused address could be given the old
    // one's copy when their revisions match.
    DropOrphans();
    GreyCopy& copy = g_copies[texture.get()];
    if (!copy.grey || copy.revision != texture->revision()) {
        copy.source = texture;
        copy.revision = texture->revision();
        copy.grey = Desaturate(*texture);
    }
    return copy.grey.get();
}

int GreyTextures::Count() {
    return static_cast<int>(g_copies.size());
}

}  // namespace engine
