#include "engine/app/SdlWindow.h"

#include <SDL.h>

#include <string_view>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// While the window is minimised or hidden no frame runs; the loop looks for events this often.
constexpr int kHiddenWaitMs = 250;
constexpr int kDefaultRefreshRate = 60;

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;  // the renderer waits for the display's refresh when it presents
};

WindowState g_window;

void UpdateScreenSize() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(g_window.renderer, &width, &height);
    float dpi = 96.f;
    int display = SDL_GetWindowDisplayIndex(g_window.window);
    if (display >= 0) SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr);
    Screen::SetSize(width, height, dpi);
}

bool Hidden() {
    return (SDL_GetWindowFlags(g_window.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // The window's state now, not the event's: queued events can be stale (the renderer's set-up
            // hides and shows the window).
            Application::NotifyPause(Hidden());
            RenderSystem::RedrawWindow();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            RenderSystem::RedrawWindow();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            RenderSystem::RedrawWindow();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Engine::RequestQuit();
            break;
        default:
            break;
    }
}

// Window points to screen pixels (bottom-left origin) of the drawable, which is larger on high-DPI.
glm::vec2 ToScreen(float x, float y) {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(g_window.window, &windowWidth, &windowHeight);
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(windowHeight, 1));
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

glm::vec2 FingerToScreen(const SDL_TouchFingerEvent& finger) {
    return {finger.x * static_cast<float>(Screen::width()),
            (1.f - finger.y) * static_cast<float>(Screen::height())};
}

int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            return KeyCode::None;
    }
}

void FeedInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::InjectMouseMove(
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                Input::InjectMouseButton(
                    MouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                    ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
            Input::InjectTouch(static_cast<int>(event.tfinger.fingerId), TouchPhase::Began,
                               FingerToScreen(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            Input::InjectTouch(static_cast<int>(event.tfinger.fingerId), TouchPhase::Moved,
                               FingerToScreen(event.tfinger));
            break;
        case SDL_FINGERUP:
            Input::InjectTouch(static_cast<int>(event.tfinger.fingerId), TouchPhase::Ended,
                               FingerToScreen(event.tfinger));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) {
                KeyCode key = ToKeyCode(event.key.keysym.sym);
                if (key != KeyCode::None) Input::InjectKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        default:
            break;
    }
}

void HandleEvent(const SDL_Event& event) {
    FeedInput(event);
    if (event.type == SDL_QUIT) Engine::RequestQuit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
}

void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

// Paused, as a phone game is in the background: no frame runs and nothing is drawn until the window shows
// again or the game is asked to quit.
void WaitWhileHidden() {
    while (Hidden() && !Engine::QuitRequested()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kHiddenWaitMs)) HandleEvent(event);
        if (QuitSignals::Pending()) Engine::RequestQuit();
    }
}

// The time one frame may take: the target frame rate's, else the display's refresh.
double FrameSeconds() {
    if (Application::targetFrameRate > 0) return 1.0 / Application::targetFrameRate;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(g_window.window);
    const bool known =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : kDefaultRefreshRate);
}

// Waits out the rest of the frame. A frame that presented under vsync has waited for the display already;
// one that did not (no vsync, or an unchanged frame that was not presented) waits here, so that a still
// screen does not spin.
void PaceFrame(Uint64 frameStart, bool presented) {
    if (presented && g_window.vsync && Application::targetFrameRate <= 0) return;
    const double frameSeconds = FrameSeconds();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    if (elapsed < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000.0));
}

// SDL falls back to drivers that draw nowhere when it finds no display; those count as a display only
// when asked for by name (SDL_VIDEODRIVER), as tests do.
bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && driver == requested;
}

}  // namespace

bool SdlWindow::Open(const Options& options, std::string& error) {
    if (g_window.window) return true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches are read as touches, not as a mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (!HasRealDisplay()) {
        error = "SDL found only its off-screen driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_window.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window.window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_window.renderer =
        SDL_CreateRenderer(g_window.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!g_window.renderer) {
        g_window.renderer =
            SDL_CreateRenderer(g_window.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!g_window.renderer) {
        error = SDL_GetError();
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    g_window.vsync =
        SDL_GetRendererInfo(g_window.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    Application::SetHeadless(false);
    UpdateScreenSize();
    return true;
}

void SdlWindow::Close() {
    if (g_window.renderer) {
        GpuTextureCache::ForgetRenderer(g_window.renderer);
        SDL_DestroyRenderer(g_window.renderer);
    }
    if (g_window.window) SDL_DestroyWindow(g_window.window);
    if (g_window.window || g_window.renderer) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_window = WindowState{};
}

bool SdlWindow::IsOpen() {
    return g_window.window != nullptr;
}

int SdlWindow::Run(const Options& options) {
    UpdateScreenSize();  // a fresh engine starts from the default size
    RenderSystem::RedrawWindow();
    int frames = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (options.frames < 0 || frames < options.frames) {
        PumpEvents();
        if (QuitSignals::Pending()) Engine::RequestQuit();
        if (Hidden()) {
            WaitWhileHidden();
            last = SDL_GetPerformanceCounter();  // the paused time does not reach the game
        }
        if (Engine::QuitRequested()) break;

        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const float delta = static_cast<float>(static_cast<double>(frameStart - last) / frequency);
        last = frameStart;
        Engine::Frame(delta);
        const bool presented = RenderSystem::windowFrameDrawn();
        if (presented) SDL_RenderPresent(g_window.renderer);
        ++frames;
        PaceFrame(frameStart, presented);
    }
    return frames;
}

SDL_Window* SdlWindow::window() {
    return g_window.window;
}
SDL_Renderer* SdlWindow::renderer() {
    return g_window.renderer;
}

}  // namespace engine
