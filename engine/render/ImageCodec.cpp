#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

SDL_RWops* ReadFrom(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The width and height in a PNG's header chunk, which the format puts first after the signature.
bool PngSize(std::span<const std::uint8_t> bytes, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kHeader[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr std::size_t kSizeAt = sizeof kSignature + sizeof kHeader;
    if (bytes.size() < kSizeAt + 8) return false;
    if (std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) return false;
    if (std::memcmp(bytes.data() + sizeof kSignature, kHeader, sizeof kHeader) != 0) return false;
    auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
               std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
    };
    width = bigEndian(kSizeAt);
    height = bigEndian(kSizeAt + 4);
    return true;
}

SurfacePtr RgbaOrError(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr owned(loaded);
    if (owned->format->format == SDL_PIXELFORMAT_RGBA32) return owned;  // the rasteriser's own format
    SurfacePtr rgba = ImageCodec::ToRgba(*owned);
    if (!rgba) error = SDL_GetError();
    return rgba;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return nullptr;
    }
    return RgbaOrError(IMG_Load_RW(ReadFrom(bytes), 1), error);
}

SurfacePtr ImageCodec::DecodeWithin(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                    std::string& error) {
    if (bytes.size() > limits.maxBytes) {
        error = std::to_string(bytes.size()) + " bytes, over the limit of " + std::to_string(limits.maxBytes);
        return nullptr;
    }
    std::uint32_t width = 0, height = 0;
    if (!PngSize(bytes, width, height)) {
        error = "not a PNG image";
        return nullptr;
    }
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(limits.maxWidth) ||
        height > static_cast<std::uint32_t>(limits.maxHeight)) {
        error = std::to_string(width) + " x " + std::to_string(height) + " pixels, over the limit of " +
                std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight);
        return nullptr;
    }
    SurfacePtr surface = Decode(bytes, error);
    // The header is what the decoder went by; a picture of another size is not the one checked.
    if (surface && (surface->w != static_cast<int>(width) || surface->h != static_cast<int>(height))) {
        error = "the image's size differs from its header";
        return nullptr;
    }
    return surface;
}

SurfacePtr ImageCodec::RasterizeSvg(std::span<const std::uint8_t> bytes, int width, int height,
                                    std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return nullptr;
    }
    SDL_RWops* source = ReadFrom(bytes);  // the sized SVG loader leaves its stream open
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return RgbaOrError(loaded, error);
}

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc =
        crc32(crc32(0L, Z_NULL, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The rows of an RGBA surface, each led by the PNG filter "Sub" (a byte minus the same channel of the
// pixel to its left), which turns the flat runs of the game's art into zeros.
std::vector<std::uint8_t> FilteredRows(const SDL_Surface& rgba) {
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * 4;
    std::vector<std::uint8_t> rows((rowBytes + 1) * static_cast<std::size_t>(rgba.h));
    std::uint8_t* out = rows.data();
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch;
        *out++ = 1;
        for (std::size_t i = 0; i < rowBytes; ++i)
            *out++ = static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0));
    }
    return rows;
}

}  // namespace

// An 8-bit RGBA PNG in one IDAT chunk, deflated at zlib's fastest level: frame captures and profile
// pictures are written far more often than anyone needs them small.
std::vector<std::uint8_t> ImageCodec::EncodePng(SDL_Surface& surface, std::string& error) {
    SurfacePtr converted;
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = ToRgba(surface);
        if (!converted) {
            error = SDL_GetError();
            return {};
        }
        rgba = converted.get();
    }
    if (SDL_LockSurface(rgba) != 0) {
        error = SDL_GetError();
        return {};
    }
    const std::vector<std::uint8_t> rows = FilteredRows(*rgba);
    SDL_UnlockSurface(rgba);
    std::vector<std::uint8_t> deflated(compressBound(static_cast<uLong>(rows.size())));
    uLongf deflatedSize = static_cast<uLongf>(deflated.size());
    if (compress2(deflated.data(), &deflatedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK) {
        error = "the pixels could not be compressed";
        return {};
    }
    deflated.resize(deflatedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(out.size() + deflated.size() + 64);
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(rgba->w));
    PutBigEndian(header, static_cast<std::uint32_t>(rgba->h));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", deflated);
    PutChunk(out, "IEND", {});
    return out;
}

SurfacePtr ImageCodec::NewSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

SurfacePtr ImageCodec::ToRgba(SDL_Surface& surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace engine
