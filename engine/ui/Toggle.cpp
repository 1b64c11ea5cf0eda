/*
 * Each state change goes through SetIsOnWithoutNotify, which updates the mark before SetIsOn
 * invokes the listeners, so a listener already finds the new state in place.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::SetGraphic(Graphic* mark) {
    graphic_ = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
