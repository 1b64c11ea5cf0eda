#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The player's face on the map: the object's own picture (the default avatar) until the player's
// profile picture is there to show in `image`.
class PlayerAvatar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideImage();
};
