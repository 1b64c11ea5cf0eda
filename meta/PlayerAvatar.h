#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The player's face on the map: the drawn default face until the social login brings the player's
// profile picture, which then shows in `image`.
class PlayerAvatar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    // The object's own picture, hidden while the profile picture shows.
    engine::Ref<engine::Image> defaultPicture;

    // Shows the social manager's profile picture when it holds one.
    void ShowPicture();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideImage();
};
