#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that implements this hears when the pointer comes over it. The event goes to the nearest
// object, from the widget under the pointer up through its parents, that has an enabled handler of this kind.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
