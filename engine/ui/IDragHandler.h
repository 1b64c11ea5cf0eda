#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that implements this hears when the pointer that went down on it moves while held. The event
// goes to the nearest object, from the widget under the pointer up through its parents, that has an enabled
// handler of this kind.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
