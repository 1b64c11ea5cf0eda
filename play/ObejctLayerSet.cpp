/*
 * Sets the renderer's sorting from a routine, after the delay. Target is asked only then, and a
 * subclass can override it to pick another renderer.
 */
#include "play/ObejctLayerSet.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void ObejctLayerSet::Start() {
    StartRoutine(SetLater());
}

engine::Renderer* ObejctLayerSet::Target() {
    return GetComponent<engine::Renderer>();
}

engine::Routine ObejctLayerSet::SetLater() {
    co_await engine::WaitSeconds(delay);
    if (engine::Renderer* renderer = Target()) {
        renderer->SetSortingLayerName(Layer);
        renderer->SetSortingOrder(Order);
    }
}
