/*
 * Drives the map's icons for the daily reward and the video, and holds the map still while a new
 * part loads. StartPanels finds the loading panels and reads the stored ad time before it starts
 * CheckAds, the endless routine that pulses the icons. Events change the same state between its
 * passes: a collected reward or a finished video quiets its icon at once, and MapLoadingTop starts
 * the hold.
 */
#include "meta/MapSceneUIController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "field/common/EventCenter.h"
#include "meta/MapCamera.h"
#include "meta/MenuAds.h"
#include "meta/UiObjects.h"
#include "services/AdMobManager.h"

void MapSceneUIController::OnEnable() {
    EventCenter::register_(GameEventId::MapLoadingTop, EventCallback::Bind(this, &MapSceneUIController::OnLevelLoading));
    EventCenter::register_(GameEventId::DailyRewardCollect,
                           EventCallback::Bind(this, &MapSceneUIController::OnDailyRewardCollected));
    EventCenter::register_(GameEventId::AdsFinished, EventCallback::Bind(this, &MapSceneUIController::OnVideoFinished));
}

void MapSceneUIController::OnDisable() {
    // The callbacks are built anew here, so each must name the same event, object and method as in
    // OnEnable.
    EventCenter::unregEvent(GameEventId::MapLoadingTop,
                            EventCallback::Bind(this, &MapSceneUIController::OnLevelLoading));
    EventCenter::unregEvent(GameEventId::DailyRewardCollect,
                            EventCallback::Bind(this, &MapSceneUIController::OnDailyRewardCollected));
    EventCenter::unregEvent(GameEventId::AdsFinished,
                            EventCallback::Bind(this, &MapSceneUIController::OnVideoFinished));
}

void MapSceneUIController::Start() {
    StartRoutine(StartPanels());
}

engine::Routine MapSceneUIController::StartPanels() {
    loadingBottom = UiObjects::Child(*gameObject(), "LoadingBottom");
    loadingTop = UiObjects::Child(*gameObject(), "LoadingTop");
    CheckDailyReward();
    adsAvailableTime = MenuAds::StoredAdsTime();
    co_await engine::NextFrame();
    StartRoutine(CheckAds());
}

// True means that today's reward is still open, which includes a store with no "LoginDate" yet.
// When it has been taken, the call also quiets the icon, so it is more than a query.
bool MapSceneUIController::CheckDailyReward() {
    if (engine::Prefs::GetString("LoginDate") == engine::Clock::Now().ToDateString()) {
        dailyAvailabled = false;
        PlayIconAnimation(MapPanelKind::Daily, false);
        return false;
    }
    dailyAvailabled = true;
    return true;
}

bool MapSceneUIController::AdsCoolDown() {
    // Despite the method's name, true means the waiting time is over; at the exact end tick it is
    // still false.
    adsAvailabled = engine::Clock::Now().Ticks() > adsAvailableTime.Ticks();
    return adsAvailabled;
}

bool MapSceneUIController::VideoReady() {
    const AdMobManager* manager = AdMobManager::instance.Get();
    return manager && manager->AdsReady();
}

engine::Animation* MapSceneUIController::AnimationOf(MapPanelKind kind) const {
    switch (kind) {
        case MapPanelKind::Daily: return daily.Get();
        case MapPanelKind::Ads: return ads.Get();
        case MapPanelKind::Storage: return storage.Get();
    }
    return nullptr;
}

void MapSceneUIController::PlayIconAnimation(MapPanelKind kind, bool active) {
    engine::Animation* animation = AnimationOf(kind);
    if (!animation) return;
    // Only the storage icon has its animation component switched on and off; the other two are
    // started with Play in CheckAds.
    if (kind == MapPanelKind::Storage) animation->SetEnabled(active);
    // An icon going quiet returns to its normal size, whatever scale a pulse had left it at.
    if (!active) animation->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::Transform* badge = animation->transform()->Find("Notify")) badge->gameObject()->SetActive(active);
}

// Every pass waits at least once, so the routine never spins within a frame.
engine::Routine MapSceneUIController::CheckAds() {
    for (;;) {
        if (AdsCoolDown() && VideoReady()) {
            PlayIconAnimation(MapPanelKind::Ads, true);
            if (engine::Animation* pulse = ads.Get()) pulse->Play();
            co_await engine::WaitSeconds(kAttentionSeconds);
        } else {
            PlayIconAnimation(MapPanelKind::Ads, false);
            // With a reward open this branch does not wait, since the check below finds it and
            // waits there.
            if (!CheckDailyReward()) co_await engine::WaitSeconds(kAttentionSeconds);
        }
        // Asked again because the reward may have been collected, or a new day begun, during the
        // wait above.
        if (CheckDailyReward()) {
            if (engine::Animation* pulse = daily.Get()) pulse->Play();
            PlayIconAnimation(MapPanelKind::Daily, true);
            co_await engine::WaitSeconds(kAttentionSeconds);
        } else if (AdsCoolDown() || VideoReady()) {
            co_await engine::WaitSeconds(kAttentionSeconds);
        }
    }
}

void MapSceneUIController::OnLevelLoading(int32_t /*id*/, const std::any& /*value*/) {
    StartRoutine(HoldForLoading());
}

engine::Routine MapSceneUIController::HoldForLoading() {
    // This static flag stops both dragging and gliding in MapCamera, so the view stays put while
    // the loading panel shows.
    MapCamera::canMove = false;
    UiObjects::SetShown(loadingTop.Get(), true);
    co_await engine::WaitSeconds(kLoadingSeconds);
    UiObjects::SetShown(loadingTop.Get(), false);
    MapCamera::canMove = true;
}

void MapSceneUIController::OnDailyRewardCollected(int32_t /*id*/, const std::any& /*value*/) {
    // This only quiets the icon at once; the next CheckDailyReward sets the flag again from the
    // stored date.
    dailyAvailabled = false;
    PlayIconAnimation(MapPanelKind::Daily, false);
}

// The gift window has just written the end of the new cool-down.
void MapSceneUIController::OnVideoFinished(int32_t /*id*/, const std::any& /*value*/) {
    // CheckAds compares against this copy, so without a fresh read the next pass would still use
    // the old end time and could light the icon again.
    adsAvailableTime = MenuAds::StoredAdsTime();
    PlayIconAnimation(MapPanelKind::Ads, false);
}
