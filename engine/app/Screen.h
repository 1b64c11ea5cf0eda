#pragma once

namespace engine {

// The size of the game's view in pixels (the window's drawable size, or the headless frame size).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height, float dpi = 96.f);
};

}  // namespace engine
