#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

float Slider::Clamp(float value) const {
    return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    ShowValue();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range != 0.f ? (value_ - minValue_) / range : 0.f;
}

void Slider::SetNormalizedValue(float share) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(share, 0.f, 1.f));
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    ShowValue();
}

void Slider::ShowValue() {
    const float share = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0.f, fill->anchorMin().y});
        fill->SetAnchorMax({share, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin({share, handle->anchorMin().y});
        handle->SetAnchorMax({share, handle->anchorMax().y});
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    RectTransform* moving = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    const auto* track = moving ? ComponentType::Cast<const RectTransform>(moving->parent()) : nullptr;
    if (!track) track = ComponentType::Cast<const RectTransform>(transform());
    if (!track) return;
    const Rect area = track->rect();
    if (area.width <= 0.f) return;
    const glm::vec3 local = track->InverseTransformPoint(eventData.worldPosition);
    SetNormalizedValue((local.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData);
}

}  // namespace engine
