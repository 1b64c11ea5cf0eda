/*
 * Schedules the whole object's removal once, counting from Start.
 */
#include "play/DelayDestroy.h"

#include "engine/core/GameObject.h"

void DelayDestroy::Start() {
    Destroy(gameObject(), delay);
}
