/*
 * Runs the click listeners, dropping clicks that arrive while not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
