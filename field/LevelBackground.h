#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// A background picture chosen by name from the "Background/" sprites.
class LevelBackground : public engine::Behaviour {
public:
    // The picture's name under "Background/", set in the scene.
    std::string imageName;

    // Shows the sprite "Background/<imageName>" on the object's sprite renderer.
    void LoadImage();

protected:
    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
};
