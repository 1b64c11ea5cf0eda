#pragma once

#include "engine/render/Color.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Pieces every screen around play has: the main camera and the sky and hills behind everything.
class SceneParts {
public:
    static engine::GameObject* MainCamera(engine::Color sky);
    static void Background();
    // The scene object "Music": the looping music track, started with the scene; the progress store
    // sets its volume from the stored music switch.
    static void Music();
    // A root interface canvas named `name`, drawn at `order` on the interface layer, that keeps to the
    // phone shapes the game is laid out for however wide or narrow the window is.
    static engine::RectTransform* InterfaceCanvas(const char* name, int order = 0);
};
