#pragma once

namespace engine {
class Graphic;
}

// Greys a widget out (the engine's grey material) and gives it back its own look.
class GrayEffect {
public:
    // Whether the grey material can be had; the engine always has one.
    static bool GetGrayMat();
    static void SetUIGray(engine::Graphic* image);
    static void Recovery(engine::Graphic* image);
};
