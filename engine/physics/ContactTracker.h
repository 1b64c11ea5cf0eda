#pragma once

#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

// Turns the touches of each physics step into enter, stay and exit events: a touch that is new
// enters, one that was there already stays, and one that is gone exits, once. A pair that turns
// from trigger to solid (or back) exits as the one and enters as the other. Events come ordered
// by the pair's serial numbers, so the same world dispatches in the same order.
class ContactTracker {
public:
    // `touching`: every touch after the step (the phase is ignored). The touches are taken over and
    // `touching` is left empty, holding the memory of the step before for the next step's touches.
    // Returns the step's events.
    const std::vector<ContactEvent>& Update(std::vector<ContactEvent>&& touching);

    const std::vector<ContactEvent>& events() const { return events_; }
    void Clear();

private:
    std::vector<ContactEvent> previous_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
