/*
 * Finds the sprite renderer in Awake, so LoadImage has to come after it; without a renderer it
 * logs a warning and changes nothing.
 */
#include "field/LevelBackground.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

void LevelBackground::Awake() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
}

void LevelBackground::LoadImage() {
    if (!renderer_) {
        engine::LogWarning(ToString() + ": no sprite renderer to show \"Background/" + imageName + "\" on");
        return;
    }
    renderer_->SetSprite(engine::Resources::LoadSprite("Background/" + imageName));
}
