/*
 * Keeps two maps of receiver lists by message id and serves both on a send, persistent receivers
 * first. Registering creates the list of an id on demand, and removal erases it once it is empty,
 * so null from a getter means no receivers. release empties both maps at once.
 */
#include "field/common/EventGroup.h"

#include <vector>

namespace {

const EventCallbackList* Lookup(const std::map<int32_t, EventCallbackList>& lists, int32_t id) {
    auto found = lists.find(id);
    return found == lists.end() ? nullptr : &found->second;
}

}  // namespace

void EventGroup::register_(int32_t id, const EventCallback& callback) {
    funcList[id].Add(callback);
}

void EventGroup::registerEx(int32_t id, const EventCallback& callback) {
    funcListEx[id].Add(callback);
}

void EventGroup::unRegister(int32_t id, const EventCallback& callback) {
    auto found = funcList.find(id);
    if (found == funcList.end()) return;
    found->second.Remove(callback);
    if (found->second.empty()) funcList.erase(found);
}

const EventCallbackList* EventGroup::getEventFunc(int32_t id) const {
    return Lookup(funcList, id);
}

const EventCallbackList* EventGroup::getEventFuncEx(int32_t id) const {
    return Lookup(funcListEx, id);
}

void EventGroup::sendEvent(int32_t id, const std::any& value) {
    if (const EventCallbackList* persistent = getEventFunc(id)) persistent->Invoke(id, value);

    // Looked up only now, so a one-shot receiver that a persistent one registers during this send
    // is still called by it.
    const EventCallbackList* oneShot = getEventFuncEx(id);
    if (!oneShot) return;
    // A copy taken before Invoke: receivers may register more while it runs, and the cleanup must
    // not drop those.
    const std::vector<EventCallback> called = oneShot->handlers();
    oneShot->Invoke(id, value);

    // The receivers may have changed the lists: drop exactly the ones that were called.
    auto current = funcListEx.find(id);
    if (current == funcListEx.end()) return;
    for (const EventCallback& callback : called)
        current->second.RemoveFirst(callback);
    if (current->second.empty()) funcListEx.erase(current);
}

void EventGroup::release() {
    funcList.clear();
    funcListEx.clear();
}
