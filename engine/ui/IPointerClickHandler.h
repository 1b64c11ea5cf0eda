#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that implements this hears when the pointer went down and came up on it. The event goes to the
// nearest object, from the widget under the pointer up through its parents, that has an enabled handler of
// this kind.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
