/*
 * Relays each pointer event to the matching callback with the carrying object as argument; the
 * event data itself is dropped.
 */
#include "meta/EventTriggerListener.h"

#include "engine/core/GameObject.h"

// Repeated calls for one object return the same component, so handlers subscribed through an
// earlier call stay in place beside the new ones.
EventTriggerListener* EventTriggerListener::GetListener(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<EventTriggerListener>()) return listener;
    return go.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) {
    onEnter(gameObject());
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData&) {
    onExit(gameObject());
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData&) {
    onDown(gameObject());
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData&) {
    onUp(gameObject());
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) {
    onClick(gameObject());
}

void EventTriggerListener::OnDrag(engine::PointerEventData&) {
    onDrag(gameObject());
}
