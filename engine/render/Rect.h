/*
 * A plain value type for float rectangles; corners and centre are worked out from the stored
 * fields on each call.
 */
#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its corner with the smallest coordinates and its size.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}

    constexpr glm::vec2 min() const { return {x, y}; }
    constexpr glm::vec2 max() const { return {x + width, y + height}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: with x = 0 and width = 10, 0 is inside and 10 is not, so rectangles sharing an
    // edge never both claim a point on it.
    constexpr bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
