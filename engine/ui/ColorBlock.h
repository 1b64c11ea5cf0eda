#pragma once

#include "engine/render/Color.h"

namespace engine {

// The tints a control lays over its target widget in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace engine
