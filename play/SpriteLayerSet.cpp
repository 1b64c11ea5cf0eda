/*
 * Supplies the object's own sprite renderer as the target for the base class.
 */
#include "play/SpriteLayerSet.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

engine::Renderer* SpriteLayerSet::Target() {
    return GetComponent<engine::SpriteRenderer>();
}
