#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Reward actions for a window's buttons and the callbacks of a rewarded-video zone, which only log.
// A scene binds whichever it needs; none of them plays a video itself.
class RewardedVideo : public engine::Behaviour {
public:
    // Carries 1 when a video was watched.
    using VideoWatchedEvent = engine::Event<int32_t>;

    VideoWatchedEvent videoWatchedEvent;

    // The gem reward shown, `addCoins` gems added, and the window that offered them closed.
    void GetCoins(int32_t addCoins);
    // The life reward shown and the life shop closed; the life itself is the shop's to give.
    void GetLifes();
    // The fail offer's own step for a watched video: paid only for a video it asked for, once.
    void ContinuePlay();
    void CheckRewardedAds();

    void onRewardedVideoFinished(int32_t amount, const std::string& name);
    bool GetRewardedAdsReady() const { return false; }
    void ShowRewardedAds() {}
    void onRewardedVideoLoaded();
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShown();
    void onRewardedVideoClosed();
};
