#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageLimits.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Image files through SDL_image: decoding PNG, rasterising SVG at a chosen size, encoding PNG. Every
// surface it returns is RGBA bytes (SDL_PIXELFORMAT_RGBA32). Failures give null or empty, with the
// reason in `error`.
class ImageCodec {
public:
    static SurfacePtr Decode(std::span<const std::uint8_t> bytes, std::string& error);
    // Decodes a PNG that comes from outside the game (a download, a stored copy): anything over the
    // limits, or that is not a PNG, is refused before the pixels are unpacked.
    static SurfacePtr DecodeWithin(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                   std::string& error);
    // Rasterises an SVG document scaled uniformly so that it fits `width` × `height` pixels. Safe on
    // any thread (the art drawn ahead of a frame is drawn on several at once).
    static SurfacePtr RasterizeSvg(std::span<const std::uint8_t> bytes, int width, int height,
                                   std::string& error);
    // An 8-bit RGBA PNG of a surface of any format.
    static std::vector<std::uint8_t> EncodePng(SDL_Surface& surface, std::string& error);
    // An RGBA32 surface of the given size (transparent), or null.
    static SurfacePtr NewSurface(int width, int height);
    static SurfacePtr ToRgba(SDL_Surface& surface);
};

}  // namespace engine
