/*
 * Sets the renderer's sorting layer and order once at start; without a renderer nothing happens.
 */
#include "play/ParticleSorting.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void ParticleSorting::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerName(kLayer);
        renderer->SetSortingOrder(sortingOrder);
    }
}
