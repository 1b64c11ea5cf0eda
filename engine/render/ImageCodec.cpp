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

SurfacePtr RgbaOrError(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr owned(loaded);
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
