/*
 * Offers extra moves for a rewarded video and pays them when the video is reported as completed.
 * Enabling picks the layout from the controller's videoPlayCount and greys the button while no
 * video is ready. A click sets videoShown_ and requests the video; the completion report clears
 * the flag and grants the moves.
 */
#include "meta/PreFailedBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "field/EnegyBall.h"
#include "field/LevelData.h"
#include "meta/GrayEffect.h"
#include "meta/UiObjects.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"

namespace {

bool RewardedVideoReady() {
    const AdMobManager* ads = AdMobManager::instance.Get();
    return ads && ads->AdsReady();
}

}  // namespace

void PreFailedBanner::Awake() {
    if (btnWatch) btnImage = btnWatch->GetComponent<engine::Image>();
}

void PreFailedBanner::OnEnable() {
    const mainscript* controller = mainscript::Instance();
    const int watched = controller ? controller->videoPlayCount : 0;
    // Counts 0 and 1 show button1, 2 and above show button2; without a controller the count is
    // taken as 0.
    UiObjects::SetShown(button1.Get(), watched < kMaxVideos);
    UiObjects::SetShown(button2.Get(), watched >= kMaxVideos);
    SetVideoLook(RewardedVideoReady());
}

void PreFailedBanner::SetVideoLook(bool ready) {
    for (engine::Image* image : {btnImage.Get(), img1.Get(), img2.Get()}) {
        if (!image) continue;
        if (ready) {
            GrayEffect::Recovery(image);
        } else {
            GrayEffect::SetUIGray(image);
        }
    }
    if (btnWatch) btnWatch->SetInteractable(ready);
}

void PreFailedBanner::OnWatchClick() {
    if (!btnWatch || !btnWatch->IsInteractable()) return;
    AdMobManager* ads = AdMobManager::instance.Get();
    if (!ads) return;
    // Set before the request, so that a completion reported from inside PlayRewardAD is paid too.
    videoShown_ = true;
    const engine::Ref<PreFailedBanner> offer = this;
    ads->PlayRewardAD([offer] {
        if (offer) offer->OnVideoCompleted();
    });
}

void PreFailedBanner::OnVideoCompleted() {
    if (!videoShown_) return;
    // Cleared before paying, so a second report for the same video returns at the check above.
    videoShown_ = false;
    GrantVideoMoves();
}

void PreFailedBanner::GrantVideoMoves() {
    LevelData::LimitAmount(LevelData::LimitAmount() + kVideoMoves);
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WaitAfterClose);
    gameObject()->SetActive(false);
    if (EnegyBall* meter = EnegyBall::instance.Get()) meter->CheckEnegyProgress();
    mainscript* controller = mainscript::Instance();
    // The count goes up with each grant: the first video makes it 1 and leaves the button, the
    // second makes it 2 and hides it.
    if (controller && ++controller->videoPlayCount > 1) UiObjects::SetShown(btnWatch ? btnWatch->gameObject() : nullptr, false);
    AnalyticsManager::PlayVideoAds("Moves");
}
