/*
 * Turns a tagged trigger contact into a MapLoadingTop event, depending on the camera's last drag
 * direction.
 */
#include "meta/MapLoadingCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "field/common/EventCenter.h"
#include "meta/MapCamera.h"

void MapLoadingCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Log("Collicion enter, " + other->gameObject()->name());
    if (!other->gameObject()->CompareTag(kMarkTag)) return;
    // This precedes the direction test, so a mark met while moving down is used up without an
    // event.
    other->SetEnabled(false);
    if (MapCamera::moveDirection == MapDirection::Up) EventCenter::sendEvent(GameEventId::MapLoadingTop, 0, 0);
}
