#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// What an orthographic camera sees: a box of half-height `size` around its position, as wide as the
// target's aspect asks, looking along its forward axis (+z unrotated), mapped onto a target of
// `pixelWidth` × `pixelHeight` pixels.
//
// Screen points are pixels with the origin at the BOTTOM left, z being the distance in front of the
// camera; pixel points (for the renderer) have their origin at the TOP left.
class OrthographicView {
public:
    OrthographicView() = default;
    OrthographicView(glm::vec3 position, glm::quat rotation, float size, int pixelWidth, int pixelHeight);

    glm::vec3 WorldToScreen(glm::vec3 world) const;
    glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    glm::vec2 WorldToPixel(glm::vec3 world) const;
    // Distance in front of the camera along its view direction.
    float Distance(glm::vec3 world) const;

    float size() const { return size_; }
    float aspect() const { return aspect_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Screen pixels that one world unit covers.
    float pixelsPerUnit() const;

private:
    glm::vec3 position_{0.f};
    glm::vec3 right_{1.f, 0.f, 0.f};
    glm::vec3 up_{0.f, 1.f, 0.f};
    glm::vec3 forward_{0.f, 0.f, 1.f};
    float size_ = 5.f;
    float aspect_ = 1.f;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
};

}  // namespace engine
