#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// What a widget needs to add itself to a frame: the camera's draw list, its canvas's place in the
// drawing order, and how many screen pixels one canvas unit covers (text is rasterised at that scale).
struct UiDrawContext {
    DrawList& list;
    SortKey key;
    float pixelsPerUnit = 1.f;
};

}  // namespace engine
