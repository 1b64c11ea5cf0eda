/*
 * Feeds hand-made touch lists to a ContactTracker and compares the events it derives from one
 * update to the next. A pair's phase depends on the tracker's memory of the previous list, so the
 * order of the Step calls in a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {

using Phase = ContactEvent::Phase;

ContactEvent Touch(std::uint64_t a, std::uint64_t b, bool trigger = true) {
    ContactEvent e;
    e.a = a;
    e.b = b;
    e.isTrigger = trigger;
    return e;
}

// The part of an event that the tests compare; defaulted equality lets whole lists be matched at
// once.
struct Seen {
    Phase phase;
    std::uint64_t a, b;
    bool trigger;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Step(ContactTracker& tracker, std::vector<ContactEvent> touching) {
    std::vector<Seen> seen;
    for (const ContactEvent& e : tracker.Update(std::move(touching)))
        seen.push_back({e.phase, e.a, e.b, e.isTrigger});
    return seen;
}

TEST(ContactTracker, EntersOnceStaysWhileTouchingAndExitsOnce) {
    ContactTracker tracker;
    EXPECT_EQ(Step(tracker, {Touch(1, 2)}), (std::vector<Seen>{{Phase::Enter, 1, 2, true}}));
    EXPECT_EQ(Step(tracker, {Touch(1, 2)}), (std::vector<Seen>{{Phase::Stay, 1, 2, true}}));
    EXPECT_EQ(Step(tracker, {}), (std::vector<Seen>{{Phase::Exit, 1, 2, true}}));
    EXPECT_TRUE(Step(tracker, {}).empty());
}

// Exits are sorted in among the other events: (2, 3) ended, yet it comes between (1, 5) and (4,
// 6).
TEST(ContactTracker, OrdersEventsByPairWhateverOrderTheTouchesCameIn) {
    ContactTracker tracker;
    Step(tracker, {Touch(1, 5), Touch(2, 3)});
    EXPECT_EQ(Step(tracker, {Touch(4, 6), Touch(1, 5), Touch(1, 2)}),
              (std::vector<Seen>{{Phase::Enter, 1, 2, true},
                                 {Phase::Stay, 1, 5, true},
                                 {Phase::Exit, 2, 3, true},
                                 {Phase::Enter, 4, 6, true}}));
}

// Trigger and solid touches count as different contacts, so a switch ends one and starts the other
// within the same update, exit first.
TEST(ContactTracker, PairThatStopsBeingATriggerExitsAsTriggerAndEntersAsCollision) {
    ContactTracker tracker;
    Step(tracker, {Touch(1, 2, true)});
    EXPECT_EQ(Step(tracker, {Touch(1, 2, false)}),
              (std::vector<Seen>{{Phase::Exit, 1, 2, true}, {Phase::Enter, 1, 2, false}}));
}

}  // namespace
}  // namespace engine
