#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

// Sets the camera's orthographic size from the screen's shape, on the map and on the play scene, so
// that a phone of any height shows the same width of the world. A window outside the phones' shapes
// (wider than 16:9 or narrower than 21:9) shows the play area of the nearest phone shape whole: the
// camera fits its height or its width, and the interface canvases keep to that area.
class CameraSize : public engine::Behaviour {
public:
    // The shapes of screen the sizes are made for, as height over width.
    static constexpr float kWidestPortrait = 16.f / 9.f;
    static constexpr float kNarrowestPortrait = 2.34f;

    // Height over width in single precision, rounded to 2 decimals with ties to even.
    static float RoundedAspect(int width, int height);
    // The sizes of the two scenes for a rounded aspect.
    static float MapSize(float aspect) { return 7.3f * aspect + 0.6f; }
    static float GameSize(float aspect) { return 4.1f * aspect - 0.55f; }
    // The size of a scene's camera on a screen of any shape; `sizeFor` is the scene's size rule.
    static float FittedSize(int width, int height, float (*sizeFor)(float aspect));
    // The range of shapes (width over height) the scenes' interface canvases keep to.
    static glm::vec2 InterfaceAspects();

protected:
    void Awake() override;
    // A resized window takes the size of its new shape.
    void LateUpdate() override;

private:
    void Fit();
    void PlaceMapColliders(float size);

    glm::ivec2 fittedScreen_{0, 0};
};
