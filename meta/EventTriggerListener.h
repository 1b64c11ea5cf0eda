#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class GameObject;
}

// Turns the pointer events of any widget into callbacks, each told the object that carries the
// listener: the guidance hears its target's press and click this way without owning the target.
class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IDragHandler {
public:
    using PointerEventCallback = engine::Event<engine::GameObject*>;

    PointerEventCallback onEnter;
    PointerEventCallback onExit;
    PointerEventCallback onDown;
    PointerEventCallback onUp;
    PointerEventCallback onClick;
    PointerEventCallback onDrag;

    // The listener on `go`, added when it has none.
    static EventTriggerListener* GetListener(engine::GameObject& go);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
};
