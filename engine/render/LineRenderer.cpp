/*
 * Turns a list of points into a flat band of triangles. The setters only edit the point list; Draw
 * rebuilds the vertex and index buffers from it at each call. EdgeOffset tells Draw how far to
 * push the band's two edges from a point, and the result goes to the draw list as one untextured
 * batch.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/Bounds.h"

namespace engine {
namespace {

// A mitre longer than this many half-widths is cut, so a sharp turn does not shoot a spike.
constexpr float kMitreLimit = 4.f;

// The unit normal of a segment in the drawing plane (its left side), or zero for a point.
glm::vec3 NormalOf(glm::vec3 from, glm::vec3 to) {
    // Depth is dropped, so two points that differ only in z give a zero normal, like a repeated
    // point.
    const glm::vec3 d(to.x - from.x, to.y - from.y, 0.f);
    const float length = glm::length(d);
    return length > 0.f ? glm::vec3(-d.y, d.x, 0.f) / length : glm::vec3(0.f);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    const glm::vec3 fill = positions_.empty() ? glm::vec3(0.f) : positions_.back();
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), fill);
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

glm::vec3 LineRenderer::EdgeOffset(std::size_t i) const {
    const float half = width_ * 0.5f;
    const glm::vec3 before = i > 0 ? NormalOf(positions_[i - 1], positions_[i]) : glm::vec3(0.f);
    const glm::vec3 after =
        i + 1 < positions_.size() ? NormalOf(positions_[i], positions_[i + 1]) : glm::vec3(0.f);
    const glm::vec3 sum = before + after;
    const float length = glm::length(sum);
    if (length <= 0.f) return before * half;  // an end, a point, or a full turn back
    const glm::vec3 mitre = sum / length;
    const glm::vec3 side = glm::length(before) > 0.f ? before : after;
    // Dividing by the cosine of half the turn keeps the band's width through a corner: a 90 degree
    // turn gives 1 / 0.707, about 1.41 half-widths. The floor of 1e-3 keeps the division finite
    // near a reversal.
    const float stretch = std::min(1.f / std::max(glm::dot(mitre, side), 1e-3f), kMitreLimit);
    return mitre * half * stretch;
}

void LineRenderer::Draw(DrawList& list) {
    // The negated test also turns away a NaN width.
    if (positions_.size() < 2 || !(width_ > 0.f)) return;
    vertices_.clear();
    indices_.clear();
    Bounds box(positions_.front(), glm::vec3(0.f));
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const glm::vec3 offset = EdgeOffset(i);
        vertices_.push_back({positions_[i] + offset, color_, {0.f, 0.f}});
        vertices_.push_back({positions_[i] - offset, color_, {0.f, 1.f}});
        box.Encapsulate(positions_[i]);
        if (i == 0) continue;
        // Point i owns vertices 2i (left) and 2i + 1 (right), so point 1 adds triangles 0, 1, 3
        // and 0, 3, 2.
        const int left = static_cast<int>(2 * i);
        indices_.insert(indices_.end(), {left - 2, left - 1, left + 1, left - 2, left + 1, left});
    }
    list.AddTriangles(SortKeyAt(list, box.center), nullptr, vertices_, indices_);
}

}  // namespace engine
