#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderHost.h"

struct SDL_Renderer;

namespace engine {

// Draws the scene each frame (the OnDraw hook): clears the target to the main camera's background,
// asks every enabled renderer on an active object (see Renderer) to add its geometry through the
// camera's view, then sorts and draws it. The target is the frame capture's software renderer while a
// capture is on, else the host's window renderer; with neither (a headless run) nothing is drawn. Then
// a scheduled screenshot counts the frame (FrameCapture::ScheduleShot). SVG art follows the camera's
// scale on the target (SpriteLibrary::SetPixelsPerUnit).
//
// The window is drawn only when its frame changes: a frame whose draws, textures and background are the
// same as the one the window shows is not drawn again, and the window keeps showing it
// (windowFrameDrawn tells the window whether there is a new frame to present).
//
// Whatever else should appear in the frame (UI canvases, skeletal poses) derives from Renderer, so it
// sorts with the sprites by sorting layer and order. Drawing a steady frame allocates nothing: the
// draw list and the renderers keep their buffers.
class RenderSystem : public EngineSystem {
public:
    // Installs `host` (see RenderHost) for as long as the system lives.
    explicit RenderSystem(const RenderHost& host = {});
    ~RenderSystem() override;

    void OnDraw() override;

    // Where frames go now (null when nowhere).
    static SDL_Renderer* Target();
    // Whether the last frame drew a new picture into the window (false when the window already showed it).
    static bool windowFrameDrawn();
    // How many frames were drawn into the window (for tests and logs).
    static int windowFramesDrawn();
    // The window lost what it showed (uncovered, restored, resized): the next frame is drawn in full.
    static void RedrawWindow();
    // The draw list of the last frame (for tests: draws and batches).
    const DrawList& lastFrame() const { return list_; }

private:
    void DrawScene(SDL_Renderer* target);

    DrawList list_;
};

}  // namespace engine
