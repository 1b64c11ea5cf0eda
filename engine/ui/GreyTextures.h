#pragma once

#include <memory>

namespace engine {

class Texture2D;
struct Color;

// Greyscale copies of textures for widgets drawn with the grey material: made on first use, made
// again when the texture's pixels change, dropped with the texture.
class GreyTextures {
public:
    static const Texture2D* Of(const std::shared_ptr<Texture2D>& texture);
    // A colour's greyscale (its luminance in every channel, alpha kept).
    static Color Shade(Color color);
    // How many copies are kept (for tests).
    static int Count();
};

}  // namespace engine
