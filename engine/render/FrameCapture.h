#pragma once

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace engine {

class Texture2D;

// Draws frames without a window: SDL's software renderer on an image in memory. While a capture is on,
// it is the renderer the game draws to; the last frame drawn can be saved as PNG or read back.
class FrameCapture {
public:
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
};

}  // namespace engine
