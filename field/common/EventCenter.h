#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "field/common/EventCallback.h"
#include "field/common/EventGroup.h"
#include "field/common/GameEventId.h"
#include "field/common/Singleton.h"

// The process-wide message centre: a send calls, at once and before it returns, every receiver
// registered for that id in that group. The game uses group 0 throughout.
class EventCenter : public Singleton<EventCenter> {
public:
    // Groups are shared so that a group released by one of its own receivers lives until its send ends.
    std::map<int32_t, std::shared_ptr<EventGroup>> groupList;

    // The group, made when it does not exist yet.
    static EventGroup& getGroupDict(int32_t groupId);

    static void register_(int32_t id, const EventCallback& callback, int32_t groupId = 0);
    static void registerEx(int32_t id, const EventCallback& callback, int32_t groupId = 0);
    static void unregEvent(int32_t id, const EventCallback& callback, int32_t groupId = 0);
    static void sendEvent(int32_t id, const std::any& value, int32_t groupId = 0);

    static void register_(GameEventId id, const EventCallback& callback, int32_t groupId = 0) {
        register_(static_cast<int32_t>(id), callback, groupId);
    }
    static void registerEx(GameEventId id, const EventCallback& callback, int32_t groupId = 0) {
        registerEx(static_cast<int32_t>(id), callback, groupId);
    }
    static void unregEvent(GameEventId id, const EventCallback& callback, int32_t groupId = 0) {
        unregEvent(static_cast<int32_t>(id), callback, groupId);
    }
    static void sendEvent(GameEventId id, const std::any& value, int32_t groupId = 0) {
        sendEvent(static_cast<int32_t>(id), value, groupId);
    }

    // Empties the group and forgets it.
    static void releaseGroup(int32_t groupId);
    // Forgets every group.
    static void release();

private:
    friend class Singleton<EventCenter>;
    EventCenter() = default;

    std::shared_ptr<EventGroup> group(int32_t groupId);
};
