#include "meta/PlayerAvatar.h"

#include "engine/ui/Image.h"

void PlayerAvatar::OnEnable() {
    // Social: show the profile picture here once the social login keeps one
    HideImage();
}

void PlayerAvatar::OnDisable() {
    HideImage();
}

void PlayerAvatar::HideImage() {
    if (engine::Image* picture = image.Get()) picture->SetEnabled(false);
}
