#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

// An SDL stream that appends whatever is written to a byte vector.
struct VectorSink {
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
            return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(Bytes(self).size())
                                                                  : -1;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            Bytes(self).insert(Bytes(self).end(), bytes, bytes + size * count);
            return count;
        };
        rw->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return rw;
    }
    static std::vector<std::uint8_t>& Bytes(SDL_RWops* rw) {
        return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    }
};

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

std::vector<std::uint8_t> ImageCodec::EncodePng(SDL_Surface& surface, std::string& error) {
    std::vector<std::uint8_t> out;
    SDL_RWops* sink = VectorSink::Open(out);
    if (!sink || IMG_SavePNG_RW(&surface, sink, 1) != 0) {
        error = IMG_GetError();
        return {};
    }
    return out;
}

SurfacePtr ImageCodec::NewSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

SurfacePtr ImageCodec::ToRgba(SDL_Surface& surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace engine
