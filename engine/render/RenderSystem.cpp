#include "engine/render/RenderSystem.h"

#include <SDL_render.h>

#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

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
    SDL_Renderer* target = Target();
    if (!target) return;
    DrawScene(target);
    FrameCapture::FrameDrawn();
}

void RenderSystem::DrawScene(SDL_Renderer* target) {
    const Camera* camera = Camera::main();
    Clear(target, camera ? camera->backgroundColor() : Color::black());
    if (!camera) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    const OrthographicView view = camera->ViewOf(width, height);
    SpriteLibrary::SetPixelsPerUnit(view.pixelsPerUnit());
    list_.Begin(view);
    for (Renderer* renderer : Renderer::all()) {
        if (renderer->isActiveAndEnabled()) Guarded(renderer, "Draw", [&] { renderer->Draw(list_); });
    }
    list_.Flush(target);
}

}  // namespace engine
