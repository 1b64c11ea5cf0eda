#include "engine/ui/RectTransform.h"

#include <vector>

#include <glm/common.hpp>

namespace engine {

Rect RectTransform::ParentRect() const {
    const auto* parentRect = ComponentType::Cast<const RectTransform>(parent());
    return parentRect ? parentRect->rect() : Rect();
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect area = ParentRect();
    const glm::vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
    return area.min() + area.size() * anchor;
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = AnchorReference() + position;
    SetLocalPosition({local.x, local.y, localPosition().z});
}

Rect RectTransform::rect() const {
    const glm::vec2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 corner = -pivot_ * size;
    return {corner.x, corner.y, size.x, size.y};
}

namespace {

// Every widget transform below `top`, parents before their children.
void CollectWidgets(const Transform& top, std::vector<std::pair<RectTransform*, glm::vec2>>& widgets) {
    for (int i = 0; i < top.childCount(); ++i) {
        Transform* child = top.GetChild(i);
        if (auto* widget = ComponentType::Cast<RectTransform>(child))
            widgets.emplace_back(widget, widget->anchoredPosition());
        CollectWidgets(*child, widgets);
    }
}

}  // namespace

template <class Change>
void RectTransform::ChangeRect(Change change) {
    const glm::vec2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, glm::vec2>> widgets;
    CollectWidgets(*this, widgets);
    change();
    SetAnchoredPosition(own);
    for (auto& [widget, position] : widgets)
        widget->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    ChangeRect([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    ChangeRect([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    ChangeRect([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    ChangeRect([&] { sizeDelta_ = size; });
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect area = rect();
    const glm::vec2 lo = area.min(), hi = area.max();
    return {TransformPoint({lo.x, lo.y, 0.f}), TransformPoint({lo.x, hi.y, 0.f}),
            TransformPoint({hi.x, hi.y, 0.f}), TransformPoint({hi.x, lo.y, 0.f})};
}

bool RectTransform::ContainsWorldPoint(const glm::vec3& world) const {
    const Rect area = rect();
    const glm::vec3 local = InverseTransformPoint(world);
    return local.x >= area.x && local.y >= area.y && local.x <= area.x + area.width &&
           local.y <= area.y + area.height;
}

}  // namespace engine
