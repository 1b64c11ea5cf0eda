#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace engine {

class Texture2D;

// Draws frames without a window: SDL's software renderer on an image in memory. While a capture is on,
// it is the renderer the game draws to (see RenderSystem); the last frame drawn can be saved as PNG or
// read back. The screen is not resized: a run that captures at another size sets the screen too.
class FrameCapture {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Starts a capture of `width` × `height` pixels (replacing one already on); false, with a log line,
    // when the software renderer cannot be made.
    static bool Begin(int width, int height);
    // Ends the capture and frees its renderer.
    static void End();
    static bool active();
    static SDL_Renderer* renderer();

    // The frame drawn so far, as a PNG file; false, with a log line, on failure.
    static bool Save(const std::filesystem::path& file);
    // The frame drawn so far (null without a capture).
    static std::shared_ptr<Texture2D> Read();

    // A screenshot of a headless run: starts a capture of `width` × `height` now and, once the render
    // system has drawn `frame` frames (1 is the first one drawn after this call), saves that frame to
    // `file` as PNG, ends the capture and asks the engine to quit. False (logged) when the capture
    // cannot start or `frame` is below 1.
    static bool ScheduleShot(const std::filesystem::path& file, int frame = 1, int width = kDefaultWidth,
                             int height = kDefaultHeight);
    // A scheduled shot still waits for its frame (after a run: the run ended before it).
    static bool shotPending();
    // The scheduled shot was written to its file (false before its frame, and when the file could not
    // be written).
    static bool shotSaved();
    // The render system's report that it drew a frame into the capture.
    static void FrameDrawn();
};

}  // namespace engine
