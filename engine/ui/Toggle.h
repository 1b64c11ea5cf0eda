#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch: a click flips it. Its mark widget (a tick) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* mark);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowMark();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
