#include "engine/render/RenderSystem.h"

#include <SDL_render.h>

#include <cstdint>
#include <optional>

#include "engine/core/Guard.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// What the window shows: a frame is drawn into it only when it differs from the one shown, so that a
// still screen costs no drawing.
struct WindowFrame {
    std::optional<std::uint64_t> shown;  // fingerprint of the frame the window shows; none: unknown
    bool drawn = false;                  // the last OnDraw drew a new frame into the window
    int drawnCount = 0;
};

WindowFrame g_window;
StaticReset g_reset([] { g_window = WindowFrame{}; });

// The frame's fingerprint: its draws (with the target's size) and the colour under them.
std::uint64_t FrameFingerprint(const DrawList& list, Color background) {
    const std::uint64_t rgb = std::uint64_t{ChannelToByte(background.r)} << 16 |
                              std::uint64_t{ChannelToByte(background.g)} << 8 | ChannelToByte(background.b);
    return (list.Fingerprint() ^ rgb) * 0x100000001b3ull;
}

void Clear(SDL_Renderer* target, Color color) {
    SDL_SetRenderDrawColor(target, ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                           255);
    SDL_RenderClear(target);
}

}  // namespace

RenderSystem::RenderSystem(const RenderHost& host) {
    RenderHost::Install(host);
}

RenderSystem::~RenderSystem() {
    RenderHost::Install({});
}

SDL_Renderer* RenderSystem::Target() {
    return FrameCapture::active() ? FrameCapture::renderer() : RenderHost::Window();
}

void RenderSystem::OnDraw() {
    g_window.drawn = false;
    SDL_Renderer* target = Target();
    if (!target) return;
    DrawScene(target);
    FrameCapture::FrameDrawn();
}

bool RenderSystem::windowFrameDrawn() {
    return g_window.drawn;
}

int RenderSystem::windowFramesDrawn() {
    return g_window.drawnCount;
}

void RenderSystem::RedrawWindow() {
    g_window.shown.reset();
}

void RenderSystem::DrawScene(SDL_Renderer* target) {
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor() : Color::black();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    list_.Begin(camera ? camera->ViewOf(width, height) : OrthographicView{});
    if (camera) {
        SpriteLibrary::SetPixelsPerUnit(list_.view().pixelsPerUnit());
        for (Renderer* renderer : Renderer::all()) {
            if (renderer->isActiveAndEnabled()) Guarded(renderer, "Draw", [&] { renderer->Draw(list_); });
        }
    }
    const bool toWindow = target == RenderHost::Window();
    const std::uint64_t fingerprint = FrameFingerprint(list_, background);
    if (toWindow && g_window.shown == fingerprint) return;  // the window shows this frame already
    Clear(target, background);
    list_.Flush(target);
    if (!toWindow) return;
    g_window.shown = fingerprint;
    g_window.drawn = true;
    ++g_window.drawnCount;
}

}  // namespace engine
