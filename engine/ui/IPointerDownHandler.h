#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that implements this hears when the pointer goes down on it. The event goes to the nearest
// object, from the widget under the pointer up through its parents, that has an enabled handler of this kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
