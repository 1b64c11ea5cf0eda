/*
 * Keeps the first counter across scene loads and destroys a later duplicate's object.
 */
#include "field/LevelCounter.h"

#include "engine/core/GameObject.h"

void LevelCounter::Start() {
    if (!THIS) {
        THIS = this;
    } else if (THIS.Get() != this) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}
