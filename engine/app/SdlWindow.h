#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's desktop window: portrait, resizable, high-DPI aware, paced by the display's vertical sync
// (or by Application::targetFrameRate, or by the display's refresh rate where the renderer has no vsync).
// A frame that shows nothing new is not drawn or presented again. Focus changes reach the game as
// application focus; minimising or hiding it pauses the game as a phone does with a game in the
// background (no frame runs until it shows again); closing the window quits cleanly.
class SdlWindow {
public:
    struct Options {
        std::string title = "Bubbles";
        int width = 540;
        int height = 960;
        int frames = -1;  // -1: until the game quits
    };

    // Opens the window; false (with the reason in `error`) when there is no display to open it on.
    static bool Open(const Options& options, std::string& error);
    static void Close();
    static bool IsOpen();

    // Runs the frame loop in real time until the game quits or the frame count is reached.
    static int Run(const Options& options);

    static SDL_Window* window();
    static SDL_Renderer* renderer();
};

}  // namespace engine
