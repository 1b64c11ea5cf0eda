/*
 * Checks how EventCenter delivers events, using receivers that append a line to the fixture's
 * shared vector, so each comparison covers order as well as content. A send selects receivers by
 * event id and group number, and persistent ones are heard before one-shots here. The centre's
 * state is static, so the fixture resets it around each test. The later cases change registrations
 * from inside a running receiver, which is where the order of taking, running and dropping the
 * lists matters.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "field/common/EventCenter.h"

namespace {

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StaticReset::ResetAll(); }
    void TearDown() override { engine::StaticReset::ResetAll(); }

    // A receiver that notes "<name>:<id>:<int payload>".
    EventCallback Recorder(const std::string& name) {
        // Captures the fixture by pointer, so the callback must not outlive the test.
        // std::any_cast<int> throws for another payload type, so events sent to these receivers
        // must carry an int.
        return EventCallback::FromCallable([this, name](int32_t id, const std::any& value) {
            heard.push_back(name + ":" + std::to_string(id) + ":" +
                            std::to_string(std::any_cast<int>(value)));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(EventCenterTest, SendingCallsTheReceiversOfThatIdAndGroupOnly) {
    EventCenter::register_(GameEventId::Shoot, Recorder("a"), 0);
    EventCenter::register_(GameEventId::PlayerState, Recorder("b"), 0);
    EventCenter::register_(GameEventId::Shoot, Recorder("other group"), 3);

    EventCenter::sendEvent(GameEventId::Shoot, 0, 0);
    EventCenter::sendEvent(42, 7, 0);                        // nobody listens
    // Sending to group 9 creates the group even though it has no receivers, while asking it for an
    // unregistered id still yields nullptr.
    EventCenter::sendEvent(GameEventId::PlayerState, 5, 9);  // a group that did not exist yet
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2:0"}));
    EXPECT_TRUE(EventCenter::instance()->groupList.count(9));
    EXPECT_EQ(EventCenter::getGroupDict(9).getEventFunc(9), nullptr);
}

TEST_F(EventCenterTest, OneShotReceiversRunOnTheFirstSendOnly) {
    // Calls that leave out the group use group 0, which is why this reference sees the one-shots
    // registered below.
    EventGroup& group = EventCenter::getGroupDict(0);
    const EventCallback persistent = Recorder("persistent");
    EventCenter::register_(1, persistent);
    // A one-shot receiver that registers another one-shot while it runs: the new one waits.
    EventCenter::registerEx(1, EventCallback::FromCallable([&](int32_t, const std::any&) {
                                heard.push_back("once");
                                EventCenter::registerEx(1, Recorder("later"));
                            }));

    EventCenter::sendEvent(1, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"persistent:1:10", "once"}));
    ASSERT_NE(group.getEventFuncEx(1), nullptr);
    // Only the receiver added during the send is left. The one that added it is already used up.
    EXPECT_EQ(group.getEventFuncEx(1)->size(), 1u);

    heard.clear();
    EventCenter::sendEvent(1, 11);
    EXPECT_EQ(heard, (std::vector<std::string>{"persistent:1:11", "later:1:11"}));
    EXPECT_EQ(group.getEventFuncEx(1), nullptr);  // all one-shots used up: the id maps to nothing

    heard.clear();
    EventCenter::sendEvent(1, 12);
    EXPECT_EQ(heard, (std::vector<std::string>{"persistent:1:12"}));
}

TEST_F(EventCenterTest, UnregisteringRemovesOneRegistrationAndLeavesOneShotsAlone) {
    const EventCallback twice = Recorder("twice");
    EventCenter::register_(3, twice);
    EventCenter::register_(3, twice);
    EventCenter::registerEx(3, twice);

    EventCenter::unregEvent(3, twice);
    EventCenter::sendEvent(3, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"twice:3:1", "twice:3:1"}));  // one persistent, one one-shot

    EventCenter::unregEvent(3, twice);
    // The send above used up the one-shot, so removing the second persistent entry leaves nothing,
    // and the lookup gives nullptr instead of an empty list.
    EXPECT_EQ(EventCenter::getGroupDict(0).getEventFunc(3), nullptr);
    EventCenter::unregEvent(3, twice);  // nothing left: no effect
    heard.clear();
    EventCenter::sendEvent(3, 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventCenterTest, ReleasingAGroupFromItsOwnReceiverEndsTheSendSafely) {
    EventCenter::register_(4, EventCallback::FromCallable([&](int32_t, const std::any&) {
                               heard.push_back("releasing");
                               EventCenter::releaseGroup(0);
                           }));
    EventCenter::register_(4, Recorder("second"));
    // Never heard: the first receiver releases the group before the one-shots get their turn.
    EventCenter::registerEx(4, Recorder("one-shot"));

    EventCenter::sendEvent(4, 1);
    // The list was taken as the send began, so the second receiver still hears this send.
    EXPECT_EQ(heard, (std::vector<std::string>{"releasing", "second:4:1"}));
    EXPECT_FALSE(EventCenter::instance()->groupList.count(0));

    heard.clear();
    EventCenter::sendEvent(4, 2);
    EXPECT_TRUE(heard.empty());
    EventCenter::release();
    EXPECT_TRUE(EventCenter::instance()->groupList.empty());
}

}  // namespace
