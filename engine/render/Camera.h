#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/OrthographicView.h"

namespace engine {

// An orthographic camera: it sees a box `orthographicSize` world units above and below its position,
// as wide as the screen's aspect makes it, looking along its forward axis (+z unrotated; a camera at
// z = −10 sees the objects at z = 0). The render system draws the scene through Camera::main().
//
// Screen points are pixels of the screen (see RenderHost) with the origin at the BOTTOM left; their z
// is the distance in front of the camera.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Screen width over height.
    float aspect() const;
    // What the frame is cleared to before the scene is drawn.
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    // The camera's view of the screen, or of a target of another size (the render system's frame).
    OrthographicView view() const;
    OrthographicView ViewOf(int pixelWidth, int pixelHeight) const;

    // The first camera, in creation order, that is enabled on an active object tagged "MainCamera";
    // null when there is none.
    static Camera* main();

private:
    float orthographicSize_ = 5.f;
    Color backgroundColor_ = Color::FromBytes(24, 36, 64);
};

}  // namespace engine
