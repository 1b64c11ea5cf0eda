#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

struct AdPlacement;

// The game's advertising policy: when an interstitial follows a level, the reward of a rewarded video
// watched to the end, and the per-day bookkeeping of play time, finished levels and launches in the
// store. One instance for the whole run (a second one removes itself); it survives scene changes.
class AdMobManager : public engine::Behaviour {
public:
    static inline engine::Ref<AdMobManager> instance;

    // Levels after which an interstitial is always tried.
    static constexpr std::array<int32_t, 40> mustShowAdsLevel = {
        7,   15,  20,  28,  33,  40,  45,  50,  55,  60,  66,  74,  86,  91,  96,  102, 110, 118, 120, 135,
        145, 155, 170, 185, 200, 215, 230, 245, 260, 275, 280, 298, 311, 315, 340, 350, 360, 372, 385, 399,
    };
    // Every this many frames the daily counters are saved.
    static constexpr int32_t kSaveEveryFrames = 300;
    // Seconds after start before the first rewarded video is asked for.
    static constexpr float kFirstLoadDelay = 5.0f;

    // Runs when the rewarded video shown for it has been watched to the end; at most once.
    std::function<void()> RewardAction;
    int32_t finishedLevelCount = 0;
    float onlineTimeTody = 0.0f;
    int32_t onlineDay = 0;
    int32_t InterstitialAdShowCounter = 0;
    bool bannerPlayed = false;
    float bannerTimer = 0.0f;
    int32_t launchCountToday = 0;
    int32_t counter = 0;
    // Counted levels between two interstitials: 2 to 4, drawn again after each one.
    int32_t randomCount = 2;

    // The interstitial decision after a level.
    void OnLevelFinished();
    // Whether a rewarded video is ready.
    bool AdsReady() const;
    // Stores the reward (replacing an earlier one) and shows a rewarded video when one is ready.
    void PlayRewardAD(std::function<void()> reward);
    // Shows an interstitial when one is ready; false when none is.
    bool PlayIntersititialAD();
    // The banner along the bottom of the screen.
    void PlayBannerAD();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void LoadDailyCounters();
    void CountLaunch();
    void SaveDailyCounters() const;
    // The highest level in a row from level 2 up that has stars (1 when even level 2 has none, and
    // when every level has them).
    static int32_t CurrentLevel();
    static bool IsForcedLevel(int32_t level);
    engine::Routine StartAds();

    void OnRewardedCompleted(const std::string& network, const AdPlacement& placement);
    void OnRewardedSkipped(const std::string& network, const AdPlacement& placement);
    void OnInterstitialClosed(const std::string& network, const AdPlacement& placement);

    // A rewarded video that this manager showed is open; only its completion pays the reward.
    bool rewardedShowing_ = false;

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
