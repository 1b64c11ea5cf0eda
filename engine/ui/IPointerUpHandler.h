#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that implements this hears when the pointer that went down on it is released (wherever it is
// then). The event goes to the nearest object, from the widget under the pointer up through its parents, that
// has an enabled handler of this kind.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
