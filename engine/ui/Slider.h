#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown left to right: the fill widget stretches from the
// left of its parent to the value, the handle sits at the value. Pressing or dragging on the slider
// sets the value from where the pointer is along the handle's (else the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to min..max; tells the listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clamp(float value) const;
    void ShowValue();
    void FollowPointer(const PointerEventData& eventData);

    float value_ = 0.f;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
