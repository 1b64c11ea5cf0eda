/*
 * Routes static calls through the single instance to a group looked up by id. Registering,
 * unregistering and sending all create a group that does not exist yet; releaseGroup does not.
 */
#include "field/common/EventCenter.h"

std::shared_ptr<EventGroup> EventCenter::group(int32_t groupId) {
    // A reference into the map, so filling it stores the new group there.
    std::shared_ptr<EventGroup>& slot = groupList[groupId];
    if (!slot) slot = std::make_shared<EventGroup>();
    return slot;
}

EventGroup& EventCenter::getGroupDict(int32_t groupId) {
    return *instance()->group(groupId);
}

void EventCenter::register_(int32_t id, const EventCallback& callback, int32_t groupId) {
    getGroupDict(groupId).register_(id, callback);
}

void EventCenter::registerEx(int32_t id, const EventCallback& callback, int32_t groupId) {
    getGroupDict(groupId).registerEx(id, callback);
}

void EventCenter::unregEvent(int32_t id, const EventCallback& callback, int32_t groupId) {
    getGroupDict(groupId).unRegister(id, callback);
}

void EventCenter::sendEvent(int32_t id, const std::any& value, int32_t groupId) {
    const std::shared_ptr<EventGroup> sending = instance()->group(groupId);
    sending->sendEvent(id, value);
}

void EventCenter::releaseGroup(int32_t groupId) {
    EventCenter* center = instance();
    auto found = center->groupList.find(groupId);
    if (found == center->groupList.end()) return;
    // A send in progress can keep the group alive past the erase, so its receivers are released
    // explicitly first.
    found->second->release();
    center->groupList.erase(found);
}

void EventCenter::release() {
    instance()->groupList.clear();
}
