/*
 * Runs a software renderer that draws into a surface in memory, and reads or saves what is on it.
 * One capture and one scheduled shot exist at a time, as state shared by the static methods. A
 * shot starts its capture at once, is counted down by FrameDrawn, and on its last frame is saved
 * before the capture ends and the engine is asked to quit.
 */
#include "engine/render/FrameCapture.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The renderer draws into the surface's pixels, so it must be destroyed before the surface is
// freed.
struct Capture {
    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
};

struct Shot {
    std::filesystem::path file;
    int framesLeft = 0;  // 0: no shot scheduled
    bool saved = false;
};

Capture g_capture;
Shot g_shot;
StaticReset g_reset([] {
    FrameCapture::End();
    g_shot = Shot{};
});

}  // namespace

bool FrameCapture::Begin(int width, int height) {
    End();
    if (width < 1 || height < 1) {
        LogError("Frame capture: bad size " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    // ARGB8888, like the textures, so the software blitters take their quick paths.
    g_capture.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (g_capture.surface) g_capture.renderer = SDL_CreateSoftwareRenderer(g_capture.surface.get());
    if (!g_capture.renderer) {
        LogError(std::string("Frame capture: no software renderer (") + SDL_GetError() + ")");
        g_capture.surface.reset();
        return false;
    }
    SDL_SetRenderDrawColor(g_capture.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_capture.renderer);
    return true;
}

void FrameCapture::End() {
    if (g_capture.renderer) {
        // Destroys the cached textures while their renderer still exists, and drops their entries
        // so that a later renderer at the same address cannot match them.
        GpuTextureCache::ForgetRenderer(g_capture.renderer);
        SDL_DestroyRenderer(g_capture.renderer);
    }
    g_capture.renderer = nullptr;
    g_capture.surface.reset();
}

bool FrameCapture::active() {
    return g_capture.renderer != nullptr;
}

SDL_Renderer* FrameCapture::renderer() {
    return g_capture.renderer;
}

std::shared_ptr<Texture2D> FrameCapture::Read() {
    if (!g_capture.renderer) return nullptr;
    // SDL may hold draw calls back in a queue; they must reach the surface before it is read.
    SDL_RenderFlush(g_capture.renderer);
    return Texture2D::FromSurface(*g_capture.surface);
}

bool FrameCapture::Save(const std::filesystem::path& file) {
    std::shared_ptr<Texture2D> frame = Read();
    if (!frame) {
        LogError("Frame capture: nothing to save to " + file.string() + " (no capture)");
        return false;
    }
    const std::vector<std::uint8_t> png = frame->EncodeToPNG();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that failed to open also ends up here, as writing to it leaves the stream in a failed
    // state.
    if (png.empty() || !out) {
        LogError("Frame capture: cannot write " + file.string());
        return false;
    }
    Log("Frame captured to " + file.string());
    return true;
}

bool FrameCapture::ScheduleShot(const std::filesystem::path& file, int frame, int width, int height) {
    g_shot = Shot{};
    if (frame < 1) {
        LogError("Screenshot: bad frame number " + std::to_string(frame) + " (the first frame is 1)");
        return false;
    }
    if (!Begin(width, height)) return false;
    // Set only once the capture runs, so a failed start leaves no shot pending.
    g_shot = Shot{file, frame, false};
    return true;
}

bool FrameCapture::shotPending() {
    return g_shot.framesLeft > 0;
}

bool FrameCapture::shotSaved() {
    return g_shot.saved;
}

void FrameCapture::FrameDrawn() {
    // From 3, the calls leave 2, then 1, then 0, and the third one saves. At 0 the count stays
    // put, so a shot is saved once. The quit follows even a failed save, which shotSaved() tells
    // apart.
    if (g_shot.framesLeft == 0 || --g_shot.framesLeft > 0) return;
    g_shot.saved = Save(g_shot.file);
    End();
    Engine::RequestQuit();
}

}  // namespace engine
