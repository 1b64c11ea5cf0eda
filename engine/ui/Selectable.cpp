#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic_.wasSet()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(colors_.normalColor);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors_.disabledColor;
    if (pressed_ && pointerInside_) return colors_.pressedColor;
    if (pointerInside_) return colors_.highlightedColor;
    return colors_.normalColor;
}

void Selectable::ApplyTint() {
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(CurrentTint());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    ApplyTint();
}

}  // namespace engine
