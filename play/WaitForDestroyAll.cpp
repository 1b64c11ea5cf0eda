/*
 * Polls the scene for marker components instead of tracking them. keepWaiting and Outlast both
 * rest on AnyLeft, not on items, so a marker added during the wait prolongs it.
 */
#include "play/WaitForDestroyAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "play/WaitForDestroyComponent.h"

WaitForDestroyAll::WaitForDestroyAll() {
    for (WaitForDestroyComponent* marker : engine::Object::FindObjectsOfType<WaitForDestroyComponent>())
        items.emplace_back(marker);
}

bool WaitForDestroyAll::keepWaiting() const {
    return AnyLeft();
}

bool WaitForDestroyAll::AnyLeft() {
    return engine::Object::FindObjectOfType<WaitForDestroyComponent>() != nullptr;
}

engine::Routine WaitForDestroyAll::Outlast() {
    if (AnyLeft()) co_await engine::WaitWhile(&WaitForDestroyAll::AnyLeft);
}
