/*
 * Compares the touches of this step with those of the last by walking two lists sorted by pair,
 * once through each. That needs `previous_` to stay sorted, which holds because it is always a
 * list sorted here.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Two colliders touch through one contact at most, so the pair names a touch.
bool PairLess(const ContactEvent& x, const ContactEvent& y) {
    return std::tie(x.a, x.b) < std::tie(y.a, y.b);
}

ContactEvent ExitOf(const ContactEvent& gone) {
    ContactEvent exit;
    exit.phase = ContactEvent::Phase::Exit;
    exit.isTrigger = gone.isTrigger;
    exit.a = gone.a;
    exit.b = gone.b;
    return exit;
}

}  // namespace

const std::vector<ContactEvent>& ContactTracker::Update(std::vector<ContactEvent>&& touching) {
    std::sort(touching.begin(), touching.end(), PairLess);
    events_.clear();
    auto old = previous_.begin();
    for (ContactEvent& now : touching) {
        // Old pairs that sort before the current one are gone. With old (1,2), (1,4) and new
        // (1,4), pair (1,2) exits here and (1,4) stays.
        for (; old != previous_.end() && PairLess(*old, now); ++old)
            events_.push_back(ExitOf(*old));
        bool stays = false;
        if (old != previous_.end() && !PairLess(now, *old)) {
            stays = old->isTrigger == now.isTrigger;
            if (!stays) events_.push_back(ExitOf(*old));
            ++old;
        }
        now.phase = stays ? ContactEvent::Phase::Stay : ContactEvent::Phase::Enter;
        events_.push_back(now);
    }
    for (; old != previous_.end(); ++old)
        events_.push_back(ExitOf(*old));
    // Swapping keeps both buffers' memory in use: the caller's vector gets the old list's storage
    // back.
    previous_.swap(touching);
    touching.clear();
    return events_;
}

void ContactTracker::Clear() {
    previous_.clear();
    events_.clear();
}

}  // namespace engine
