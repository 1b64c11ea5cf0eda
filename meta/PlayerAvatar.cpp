/*
 * Switches between two images so that the drawn face stays until there is a picture to replace it.
 * Start and OnEnable both go back to the drawn face and then try the picture; the social manager's
 * callback covers a picture that arrives later.
 */
#include "meta/PlayerAvatar.h"

#include "engine/core/Delegate.h"
#include "engine/ui/Image.h"
#include "services/FBManager.h"

void PlayerAvatar::Start() {
    if (FBManager* social = FBManager::instance.Get())
        social->OnPictureDownloaded = engine::Delegate<void()>::Bind(this, &PlayerAvatar::ShowPicture);
    HideImage();
    ShowPicture();
}

void PlayerAvatar::OnEnable() {
    HideImage();
    ShowPicture();
}

void PlayerAvatar::OnDisable() {
    HideImage();
}

void PlayerAvatar::ShowPicture() {
    std::shared_ptr<engine::Sprite> picture = FBManager::Picture();
    engine::Image* shown = image.Get();
    // Leaving before either image is touched keeps the drawn face visible.
    if (!picture || !shown) return;
    if (engine::Image* drawn = defaultPicture.Get()) drawn->SetEnabled(false);
    shown->SetSprite(std::move(picture));
    shown->SetEnabled(true);
}

void PlayerAvatar::HideImage() {
    if (engine::Image* picture = image.Get()) picture->SetEnabled(false);
    if (engine::Image* drawn = defaultPicture.Get()) drawn->SetEnabled(true);
}
