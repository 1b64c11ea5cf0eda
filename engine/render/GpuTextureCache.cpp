#include "engine/render/GpuTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Entry {
    SDL_Renderer* renderer = nullptr;
    const Texture2D* texture = nullptr;
    SDL_Texture* gpu = nullptr;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
};

// Few textures are alive at once (atlas pages, a few loose images), so a flat list is quickest.
std::vector<Entry> g_entries;
// Pixels converted for an upload to a texture that cannot be locked, kept for the next one.
std::vector<std::uint8_t> g_staging;

// A reset forgets the copies without freeing them: their renderer may already be gone, and a renderer
// frees its own textures when it is destroyed.
StaticReset g_reset([] {
    g_entries.clear();
    g_staging = {};
});

// Textures live on the renderer as ARGB8888, the format SDL's software blitters are quickest with
// (frame captures draw to the same format) and one that every hardware renderer takes.
constexpr Uint32 kGpuFormat = SDL_PIXELFORMAT_ARGB8888;

// Hardware renderers smooth scaled sprites; the software renderer (frame captures) samples the nearest
// pixel, which is quicker there and gives exact colours.
bool SmoothScaling(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

// Streaming, so that an upload converts the pixels straight into the texture's own memory.
SDL_Texture* Create(SDL_Renderer* renderer, const Texture2D& texture) {
    SDL_Texture* gpu =
        SDL_CreateTexture(renderer, kGpuFormat, SDL_TEXTUREACCESS_STREAMING, texture.width(), texture.height());
    if (!gpu) {
        LogError("Cannot make a " + std::to_string(texture.width()) + " x " +
                 std::to_string(texture.height()) + " texture on the renderer: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SmoothScaling(renderer) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return gpu;
}

// RGBA bytes into the renderer's format. On a little-endian machine ARGB8888 keeps its bytes as B, G, R, A:
// red and blue trade places, a loop the compiler runs many pixels at a time (SDL's general converter
// takes several times longer over an atlas page).
void ConvertRows(int width, int height, const std::uint8_t* rgba, void* out, int outPitch) {
    const int pitch = width * 4;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, kGpuFormat, out, outPitch);
        return;
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint8_t* to = static_cast<std::uint8_t*>(out) + static_cast<std::ptrdiff_t>(y) * outPitch;
        for (int x = 0; x < pitch; x += 4) {
            to[x] = from[x + 2];
            to[x + 1] = from[x + 1];
            to[x + 2] = from[x];
            to[x + 3] = from[x + 3];
        }
    }
}

void Upload(Entry& entry, const Texture2D& texture) {
    if (entry.gpu && (entry.width != texture.width() || entry.height != texture.height())) {
        SDL_DestroyTexture(entry.gpu);
        entry.gpu = nullptr;
    }
    if (!entry.gpu) entry.gpu = Create(entry.renderer, texture);
    entry.revision = texture.revision();  // a refused texture is tried again only once it changes
    if (!entry.gpu) return;
    const int pitch = texture.width() * 4;
    const std::uint8_t* rgba = texture.rgba();
    void* pixels = nullptr;
    int lockedPitch = 0;
    if (SDL_LockTexture(entry.gpu, nullptr, &pixels, &lockedPitch) == 0) {
        ConvertRows(texture.width(), texture.height(), rgba, pixels, lockedPitch);
        SDL_UnlockTexture(entry.gpu);
    } else {
        g_staging.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(texture.height()));
        ConvertRows(texture.width(), texture.height(), rgba, g_staging.data(), pitch);
        SDL_UpdateTexture(entry.gpu, nullptr, g_staging.data(), pitch);
    }
    entry.width = texture.width();
    entry.height = texture.height();
}

template <typename Pred>
void FreeWhere(Pred pred) {
    auto dead = std::partition(g_entries.begin(), g_entries.end(), [&](const Entry& e) { return !pred(e); });
    for (auto it = dead; it != g_entries.end(); ++it) {
        if (it->gpu) SDL_DestroyTexture(it->gpu);
    }
    g_entries.erase(dead, g_entries.end());
}

}  // namespace

SDL_Texture* GpuTextureCache::Get(SDL_Renderer* renderer, const Texture2D& texture) {
    if (!renderer) return nullptr;
    auto it = std::find_if(g_entries.begin(), g_entries.end(),
                           [&](const Entry& e) { return e.renderer == renderer && e.texture == &texture; });
    if (it == g_entries.end()) {
        g_entries.push_back({renderer, &texture});
        it = std::prev(g_entries.end());
    }
    if (it->revision != texture.revision()) Upload(*it, texture);
    return it->gpu;
}

void GpuTextureCache::ForgetRenderer(SDL_Renderer* renderer) {
    FreeWhere([&](const Entry& e) { return e.renderer == renderer; });
}

void GpuTextureCache::Forget(const Texture2D& texture) {
    FreeWhere([&](const Entry& e) { return e.texture == &texture; });
}

int GpuTextureCache::Count() {
    return static_cast<int>(g_entries.size());
}

}  // namespace engine
