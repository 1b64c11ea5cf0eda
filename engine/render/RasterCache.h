#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/render/ImageCodec.h"

namespace engine {

// Art drawn in an earlier run, kept on disk so that a later start shows it without drawing it again.
// Each file holds one drawing at one size, named by the drawing's bytes and the size; its header repeats
// what it was drawn from (and by which rasteriser) with a check of its pixels, so that a file that does
// not match, is cut short or damaged is drawn afresh and replaced. The folder is kept under a size limit
// by removing the files used longest ago. Off until a folder is given; Find and Keep may run on any
// thread.
class RasterCache {
public:
    // Keeps the drawings in `folder` (made if need be), first trimming it to `limitBytes`; an empty path
    // turns the cache off.
    static void Use(const std::filesystem::path& folder, std::uintmax_t limitBytes = kLimitBytes);
    static bool enabled();

    // The drawing of `document` asked at `width` x `height`, as RGBA, if this cache holds it.
    static SurfacePtr Find(std::span<const std::uint8_t> document, int width, int height);
    // Keeps `pixels`, the drawing of `document` asked at `width` x `height`. A folder that cannot be
    // written is told once per run; the game goes on drawing its art afresh.
    static void Keep(std::span<const std::uint8_t> document, int width, int height, const SDL_Surface& pixels);

    // The most bytes the folder holds after a start trims it: the art of a few screen sizes.
    static constexpr std::uintmax_t kLimitBytes = 96u << 20;
};

}  // namespace engine
