#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

// The renderer-side copies of CPU textures, one per texture and renderer: made on first use, uploaded
// again when the texture's pixels changed, dropped when the texture dies or the renderer goes away.
class GpuTextureCache {
public:
    // The SDL texture of `texture` on `renderer` (null, with a log line, when the renderer refuses it).
    static SDL_Texture* Get(SDL_Renderer* renderer, const Texture2D& texture);
    // Call before destroying a renderer: frees every texture made on it.
    static void ForgetRenderer(SDL_Renderer* renderer);
    // Frees the copies of a texture on every renderer (a texture's destructor calls it).
    static void Forget(const Texture2D& texture);
    // How many copies are alive (for tests).
    static int Count();
};

}  // namespace engine
