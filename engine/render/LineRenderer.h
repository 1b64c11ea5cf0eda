#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a polyline through world points: a band of `width` world units, one colour, mitred at the
// corners. Fewer than two points draw nothing.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    // Points outside 0..positionCount-1 are ignored.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, glm::vec3 position);
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return positions_; }

    float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void Draw(DrawList& list) override;

private:
    // The band's edge offset at point `i`: half the width along the corner's mitre.
    glm::vec3 EdgeOffset(std::size_t i) const;

    std::vector<glm::vec3> positions_;
    float width_ = 0.1f;
    Color color_ = Color::white();
    // Kept between frames, so an unchanged line draws without allocating.
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
