#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

// The transform of a UI widget: a rectangle placed inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle (min = max pins a point, min < max stretches with the parent);
// the pivot is the point of the widget's own rectangle that sits at the anchored position. Sizes and
// positions are in the parent's units (canvas units under a canvas). It is still a Transform, so
// every widget also has a world position, and its local position is the pivot's place in the
// parent's space.
class RectTransform : public Transform {
public:
    RectTransform() { MarkInterface(); }

    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor);
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);

    // The pivot's offset from the anchors' reference point (the anchors' rectangle at the pivot's
    // fractions).
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The size beyond what the anchors give (the whole size when the anchors meet).
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size);

    // The rectangle in this transform's own space (the pivot at the origin).
    Rect rect() const;
    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Whether a world point, seen along this widget's facing, falls inside its rectangle.
    bool ContainsWorldPoint(const glm::vec3& world) const;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorReference() const;
    // Applies a change to this rectangle while its widget children keep their anchored positions
    // (children stretched by their anchors follow the new size).
    template <class Change>
    void ChangeRect(Change change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
};

}  // namespace engine
