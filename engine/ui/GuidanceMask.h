#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

// The dark cover of the guidance: it fills the widget's rectangle (the whole screen when stretched
// over the canvas) except for a hole that shows what the player should touch. The hole is a circle
// (centre and radius) or a rectangle (centre and half its size), in the widget's own units; both
// may change every frame.
class GuidanceMask : public Graphic {
public:
    enum class Hole { Circle, Rectangle };

    GuidanceMask();

    Hole hole() const { return hole_; }
    void SetHole(Hole hole) { hole_ = hole; }
    glm::vec2 holeCenter() const { return holeCenter_; }
    void SetHoleCenter(glm::vec2 centre) { holeCenter_ = centre; }
    float holeRadius() const { return holeRadius_; }
    void SetHoleRadius(float radius) { holeRadius_ = radius; }
    glm::vec2 holeHalfSize() const { return holeHalfSize_; }
    void SetHoleHalfSize(glm::vec2 halfSize) { holeHalfSize_ = halfSize; }

    void Draw(UiDrawContext& context) override;

private:
    // Half the hole's width at height `y` (0 outside it).
    float HoleHalfWidth(float y) const;

    Hole hole_ = Hole::Circle;
    glm::vec2 holeCenter_{0.f};
    float holeRadius_ = 100.f;
    glm::vec2 holeHalfSize_{100.f};
    // The heights of the last frame's bands (kept to reuse its memory).
    std::vector<float> rows_;
};

}  // namespace engine
