#include "meta/PreFailedBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "field/EnegyBall.h"
#include "field/LevelData.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

bool RewardedVideoReady() {
    // Ads: AdMobManager::AdsReady()
    return false;
}

}  // namespace

void PreFailedBanner::Awake() {
    if (btnWatch) btnImage = btnWatch->GetComponent<engine::Image>();
}

void PreFailedBanner::OnEnable() {
    const mainscript* controller = mainscript::Instance();
    const int watched = controller ? controller->videoPlayCount : 0;
    UiObjects::SetShown(button1.Get(), watched < kMaxVideos);
    UiObjects::SetShown(button2.Get(), watched >= kMaxVideos);
    SetVideoLook(RewardedVideoReady());
}

void PreFailedBanner::SetVideoLook(bool ready) {
    for (engine::Image* image : {btnImage.Get(), img1.Get(), img2.Get()}) {
        if (!image) continue;
        // Gray: GrayEffect::Recovery(image) when ready, GrayEffect::SetUIGray(image) otherwise
        image->SetGrey(!ready);
    }
    if (btnWatch) btnWatch->SetInteractable(ready);
}

void PreFailedBanner::OnWatchClick() {
    if (!btnWatch || !btnWatch->IsInteractable()) return;
    videoShown_ = true;
    // Ads: AdMobManager::PlayRewardAD(OnVideoCompleted)
}

void PreFailedBanner::OnVideoCompleted() {
    if (!videoShown_) return;
    videoShown_ = false;
    GrantVideoMoves();
}

void PreFailedBanner::GrantVideoMoves() {
    LevelData::LimitAmount(LevelData::LimitAmount() + kVideoMoves);
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WaitAfterClose);
    gameObject()->SetActive(false);
    if (EnegyBall* meter = EnegyBall::instance.Get()) meter->CheckEnegyProgress();
    mainscript* controller = mainscript::Instance();
    if (controller && ++controller->videoPlayCount > 1) UiObjects::SetShown(btnWatch ? btnWatch->gameObject() : nullptr, false);
    // Analytics: PlayVideoAds("Moves")
}
