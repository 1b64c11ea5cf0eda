#include "field/AutoDestroy.h"

#include "engine/core/GameObject.h"

void AutoDestroy::Hide() {
    gameObject()->SetActive(false);
}

// A timed destroy rather than a routine, so that hiding the object does not call it off.
void AutoDestroy::OnEnable() {
    Destroy(gameObject(), sec);
}
