/*
 * Converts points between world space and the pixels of an orthographic camera's target. The
 * constructor turns the rotation into three axes; WorldToScreen projects onto them and
 * ScreenToWorld walks back along them, both using the scale from pixelsPerUnit. WorldToPixel takes
 * the result of WorldToScreen and flips its y.
 */
#include "engine/render/OrthographicView.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

OrthographicView::OrthographicView(glm::vec3 position, glm::quat rotation, float size, int pixelWidth,
                                   int pixelHeight)
    : position_(position),
      right_(rotation * glm::vec3(1.f, 0.f, 0.f)),
      up_(rotation * glm::vec3(0.f, 1.f, 0.f)),
      forward_(rotation * glm::vec3(0.f, 0.f, 1.f)),
      size_(size),
      aspect_(static_cast<float>(std::max(pixelWidth, 1)) / static_cast<float>(std::max(pixelHeight, 1))),
      pixelWidth_(std::max(pixelWidth, 1)),
      pixelHeight_(std::max(pixelHeight, 1)) {}

// The target's height spans 2 * size world units, so 720 pixels at size 5 give 72 pixels per unit.
// A size of zero or less gives 0, which ScreenToWorld must check before dividing.
float OrthographicView::pixelsPerUnit() const {
    return size_ > 0.f ? static_cast<float>(pixelHeight_) / (2.f * size_) : 0.f;
}

glm::vec3 OrthographicView::WorldToScreen(glm::vec3 world) const {
    const glm::vec3 offset = world - position_;
    const float scale = pixelsPerUnit();
    return {static_cast<float>(pixelWidth_) * 0.5f + glm::dot(offset, right_) * scale,
            static_cast<float>(pixelHeight_) * 0.5f + glm::dot(offset, up_) * scale,
            glm::dot(offset, forward_)};
}

glm::vec3 OrthographicView::ScreenToWorld(glm::vec3 screen) const {
    const float scale = pixelsPerUnit();
    // With no scale, x and y cannot be undone, so the point stays on the view axis.
    if (scale <= 0.f) return position_ + forward_ * screen.z;
    const float x = (screen.x - static_cast<float>(pixelWidth_) * 0.5f) / scale;
    const float y = (screen.y - static_cast<float>(pixelHeight_) * 0.5f) / scale;
    return position_ + right_ * x + up_ * y + forward_ * screen.z;
}

glm::vec2 OrthographicView::WorldToPixel(glm::vec3 world) const {
    const glm::vec3 screen = WorldToScreen(world);
    return {screen.x, static_cast<float>(pixelHeight_) - screen.y};
}

float OrthographicView::Distance(glm::vec3 world) const {
    return glm::dot(world - position_, forward_);
}

}  // namespace engine
