#pragma once

struct SDL_Renderer;

namespace engine {

// What the render layer reads from the app layer above it: the window's renderer and the screen's
// size. The app layer builds on this one, so it hands them over as plain functions when it installs
// the render system (RenderSystem's constructor sets them, its destructor clears them):
//
//     Engine::AddSystem(std::make_unique<RenderSystem>(RenderHost{&SdlWindow::renderer, &Screen::width,
//                                                                 &Screen::height}), order);
//
// Any function left null falls back: no window; a screen of the frame capture's size while one is on,
// else 540 × 960.
struct RenderHost {
    SDL_Renderer* (*windowRenderer)() = nullptr;
    int (*screenWidth)() = nullptr;
    int (*screenHeight)() = nullptr;

    static void Install(const RenderHost& host);
    static const RenderHost& current();

    // The window's renderer, or null.
    static SDL_Renderer* Window();
    // The screen's size in pixels.
    static int ScreenWidth();
    static int ScreenHeight();
};

}  // namespace engine
