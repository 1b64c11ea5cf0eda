#pragma once

#include <any>
#include <cstdint>
#include <map>

#include "field/common/EventCallback.h"

// The receivers of one group of the event centre, by message id: persistent ones and one-shot ones.
// An id whose receivers were all removed has no entry.
class EventGroup {
public:
    std::map<int32_t, EventCallbackList> funcList;
    std::map<int32_t, EventCallbackList> funcListEx;

    // Adds a persistent receiver of `id`. (`register` itself is a reserved word.)
    void register_(int32_t id, const EventCallback& callback);
    // Adds a receiver that is called by the next send of `id` only.
    void registerEx(int32_t id, const EventCallback& callback);
    // Removes the last registration of a persistent receiver; one-shot receivers stay.
    void unRegister(int32_t id, const EventCallback& callback);

    // The receivers of `id`, or null when there are none.
    const EventCallbackList* getEventFunc(int32_t id) const;
    const EventCallbackList* getEventFuncEx(int32_t id) const;

    // Calls the persistent receivers of `id`, then the one-shot ones, which are then dropped (one-shot
    // receivers added while they run stay for the next send).
    void sendEvent(int32_t id, const std::any& value);

    void release();
};
