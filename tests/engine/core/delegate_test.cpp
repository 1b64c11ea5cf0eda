/*
 * Checks how Event keeps and calls its handlers and when two Delegates count as equal. Handlers
 * run in the order they were added, from the list as it stood when the raise began, and removal
 * finds them by delegate equality. The EventTest cases record calls in a shared list that SetUp
 * clears; the last test needs a running engine because its handler sits on an engine object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

// Global because First and Second are plain functions and have nowhere else to write.
std::vector<std::string> calls;

void First(int value) {
    calls.push_back("first " + std::to_string(value));
}
void Second(int value) {
    calls.push_back("second " + std::to_string(value));
}

struct Counter {
    int count = 0;
    void Bump(int) { ++count; }
    // Same signature as Bump, so two delegates on one Counter can differ in the function alone.
    void Other(int) {}
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(EventTest, RemovingAHandlerTakesAwayItsLastOccurrence) {
    engine::Event<int> event;
    event += First;
    event += Second;
    event += First;
    event -= First;
    event.Invoke(1);
    // Had the earlier First been taken away, Second would come before it here.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));

    // The plus turns the lambda into a plain function pointer; it was never added, so Remove
    // reports false.
    EXPECT_FALSE(event.Remove(+[](int) {}));
    event -= First;
    event -= First;  // no longer there: nothing happens
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 2"}));
}

TEST_F(EventTest, AHandlerSubscribedTwiceIsCalledTwice) {
    Counter counter;
    engine::Event<int> event;
    event += engine::Delegate<void(int)>::Bind(&counter, &Counter::Bump);
    event += engine::Delegate<void(int)>::Bind(&counter, &Counter::Bump);
    event.Invoke(0);
    EXPECT_EQ(counter.count, 2);

    // A newly bound delegate equals the added ones, and removal takes one of the two: the count
    // goes from 2 to 3, not 4.
    event -= engine::Delegate<void(int)>::Bind(&counter, &Counter::Bump);
    event.Invoke(0);
    EXPECT_EQ(counter.count, 3);
}

TEST(DelegateTest, EqualityFollowsTargetAndFunction) {
    using D = engine::Delegate<void(int)>;
    Counter a;
    Counter b;
    EXPECT_EQ(D::Bind(&a, &Counter::Bump), D::Bind(&a, &Counter::Bump));
    EXPECT_FALSE(D::Bind(&a, &Counter::Bump) == D::Bind(&b, &Counter::Bump));
    EXPECT_FALSE(D::Bind(&a, &Counter::Bump) == D::Bind(&a, &Counter::Other));
    EXPECT_EQ(D(First), D(First));
    EXPECT_FALSE(D(First) == D(Second));

    // A copy of a wrapped callable equals it, so code that wants to unsubscribe a lambda keeps the
    // delegate it added.
    const D lambda = D::FromCallable([](int) {});
    const D copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == D::FromCallable([](int) {}));
}

TEST_F(EventTest, AHandlerMayRaiseTheSameEventAndChangeTheListWhileItRuns) {
    engine::Event<int> event;
    int depth = 0;
    const auto again = engine::Delegate<void(int)>::FromCallable([&](int value) {
        calls.push_back("again " + std::to_string(value));
        if (value < 2) event.Invoke(value + 1);
        // Counted after the nested raise returns, so 3 means that the runs for 0, 1 and 2 all
        // finished.
        ++depth;
    });
    const auto dropper = engine::Delegate<void(int)>::FromCallable([&](int value) {
        if (value == 0) {
            event -= Second;  // still called during this raise, from the list as it began
            event += First;   // first called on the next raise
        }
    });
    event += again;
    event += dropper;
    event += Second;
    event.Invoke(0);

    EXPECT_EQ(depth, 3);
    // The nested raises finish first, so Second hears 2, 1, 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"again 0", "again 1", "again 2", "second 2", "second 1",
                                               "second 0"}));
    calls.clear();
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"again 5", "first 5"}));
}

class Listener : public engine::Behaviour {
public:
    int heard = 0;
    void Hear(int) { ++heard; }
};

class DelegateObjectTest : public engine::test::EngineTest {};

TEST_F(DelegateObjectTest, AHandlerOnADestroyedObjectIsSkipped) {
    engine::GameObject* object = engine::GameObject::Create("listener");
    Listener* listener = object->AddComponent<Listener>();
    engine::Event<int> event;
    event += engine::Delegate<void(int)>::Bind(listener, &Listener::Hear);
    event.Invoke(0);
    EXPECT_EQ(listener->heard, 1);

    engine::Object::DestroyImmediate(object);
    event.Invoke(0);  // must not reach the freed listener
    // The dead handler is skipped, not removed: it still counts in size().
    EXPECT_EQ(event.size(), 1u);
    EXPECT_FALSE(event.handlers().front().IsAlive());
}

}  // namespace
