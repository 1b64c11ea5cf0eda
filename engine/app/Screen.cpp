/*
 * Stores the view's size and dpi for the whole process.
 */
#include "engine/app/Screen.h"

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 96.f;
};

ScreenState g_screen;
// After a reset the view is 540 × 960 until SetSize runs again.
StaticReset g_reset([] { g_screen = ScreenState{}; });

}  // namespace

int Screen::width() {
    return g_screen.width;
}
int Screen::height() {
    return g_screen.height;
}
float Screen::dpi() {
    return g_screen.dpi;
}

void Screen::SetSize(int width, int height, float dpi) {
    g_screen.width = width;
    g_screen.height = height;
    // Leaving out dpi stores 96, not the previous value.
    g_screen.dpi = dpi;
}

}  // namespace engine
