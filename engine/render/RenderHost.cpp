/*
 * Keeps one process-wide set of host callbacks and answers window and screen-size queries through
 * it, testing each pointer separately so that a partly filled host still works.
 */
#include "engine/render/RenderHost.h"

#include <SDL_render.h>

#include "engine/core/StaticState.h"
#include "engine/render/FrameCapture.h"

namespace engine {
namespace {

RenderHost g_host;
// Back to null callbacks, so the fallbacks apply again until the next Install.
StaticReset g_reset([] { g_host = RenderHost{}; });

// The capture's size along one axis, or the default screen's.
int CaptureSide(bool width) {
    int w = FrameCapture::kDefaultWidth, h = FrameCapture::kDefaultHeight;
    if (FrameCapture::active()) SDL_GetRendererOutputSize(FrameCapture::renderer(), &w, &h);
    return width ? w : h;
}

}  // namespace

void RenderHost::Install(const RenderHost& host) {
    // Copied, so the caller may pass a temporary; an empty host clears the callbacks.
    g_host = host;
}

const RenderHost& RenderHost::current() {
    return g_host;
}

SDL_Renderer* RenderHost::Window() {
    return g_host.windowRenderer ? g_host.windowRenderer() : nullptr;
}

int RenderHost::ScreenWidth() {
    return g_host.screenWidth ? g_host.screenWidth() : CaptureSide(true);
}

int RenderHost::ScreenHeight() {
    return g_host.screenHeight ? g_host.screenHeight() : CaptureSide(false);
}

}  // namespace engine
