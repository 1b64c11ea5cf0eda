/*
 * Decides when interstitial, rewarded and banner ads are shown through the ad layer, and keeps the
 * play counters in the preference store. Awake restores the counters and draws the first gap; each
 * counted level then raises the count until it reaches the gap, while a rewarded video keeps its
 * reward in RewardAction until the ad layer reports it completed or skipped. Those reports arrive
 * through handlers that OnEnable adds and OnDisable must remove in the same form. Between saves
 * the counters live in memory only.
 */
#include "services/AdMobManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "field/LevelEditorBase.h"
#include "platform/ads/AdLayer.h"
#include "services/AnalyticsManager.h"

#ifndef BUBBLES_AD_INTERSTITIAL_UNIT
#error "The build gives the interstitial ad unit (BUBBLES_AD_INTERSTITIAL_UNIT)"
#endif
#ifndef BUBBLES_AD_REWARDED_UNIT
#error "The build gives the rewarded ad unit used when the settings name none (BUBBLES_AD_REWARDED_UNIT)"
#endif

using engine::Prefs;

namespace {

constexpr int32_t kLastScannedLevel = 499;
constexpr int32_t kFirstCountedLevel = 8;

std::string Today() {
    return engine::Clock::Now().ToDateString();
}

int32_t DrawGap() {
    return engine::Random::Int(2, 4);
}

// The number is padded to three digits, so level 7 gives "Level.007.StarsCount"; stars are found
// only under exactly this form.
std::string StarsKey(int32_t level) {
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
    return key;
}

// The rewarded unit of the settings record wins when the record exists and names one; otherwise
// the build's unit is used. The interstitial unit comes from the build alone.
AdUnits Units() {
    std::string rewarded = LevelEditorBase::THIS ? LevelEditorBase::THIS->admobRewardedUIDAndroid : "";
    if (rewarded.empty()) rewarded = BUBBLES_AD_REWARDED_UNIT;
    return {.interstitial = BUBBLES_AD_INTERSTITIAL_UNIT, .rewarded = rewarded};
}

std::string Where(const std::string& network, const AdPlacement& placement) {
    return "Network: " + network + ", Placement: " + placement.ToString();
}

}  // namespace

void AdMobManager::Awake() {
    // A second manager leaves before it loads or counts anything, so it does not add another
    // launch.
    if (instance && instance.Get() != this) {
        Destroy(this);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    LoadDailyCounters();
    CountLaunch();
    randomCount = DrawGap();
}

// The counters of a day live on through restarts on that day; the first start on another day begins
// them again and counts one more day of play.
void AdMobManager::LoadDailyCounters() {
    const std::string stored = Prefs::GetString("OnlineDate");
    if (stored == Today()) {
        finishedLevelCount = Prefs::GetInt("FinishedLevel");
        onlineTimeTody = Prefs::GetFloat("OnlineTime");
        onlineDay = Prefs::GetInt("OnlineDay");
        InterstitialAdShowCounter = Prefs::GetInt("InterstitialCount");
        return;
    }
    finishedLevelCount = 0;
    onlineTimeTody = 0.0f;
    // No stored date means the very first day, 1; otherwise a stored day 4 becomes 5.
    onlineDay = stored.empty() ? 1 : Prefs::GetInt("OnlineDay") + 1;
    Prefs::SetInt("OnlineDay", onlineDay);
    InterstitialAdShowCounter = 0;
}

void AdMobManager::CountLaunch() {
    launchCountToday = Prefs::GetInt("LaunchCount", 0) + 1;
    Prefs::SetInt("LaunchCount", launchCountToday);
}

// Writes today's date beside the counters, because LoadDailyCounters takes them back only under
// that date. The day number is not written here: it is stored at the moment it changes.
void AdMobManager::SaveDailyCounters() const {
    Prefs::SetString("OnlineDate", Today());
    Prefs::SetFloat("OnlineTime", onlineTimeTody);
    Prefs::SetInt("InterstitialCount", InterstitialAdShowCounter);
    Prefs::SetInt("FinishedLevel", finishedLevelCount);
}

void AdMobManager::OnEnable() {
    AdLayer& layer = AdLayer::Current();
    layer.RewardedCompleted.Add(AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnRewardedCompleted));
    layer.RewardedSkipped.Add(AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnRewardedSkipped));
    layer.InterstitialCompleted.Add(AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnInterstitialClosed));
}

void AdMobManager::OnDisable() {
    AdLayer& layer = AdLayer::Current();
    layer.RewardedCompleted.Remove(AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnRewardedCompleted));
    layer.RewardedSkipped.Remove(AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnRewardedSkipped));
    layer.InterstitialCompleted.Remove(
        AdLayer::Outcome::Handler::Bind(this, &AdMobManager::OnInterstitialClosed));
}

void AdMobManager::Start() {
    StartRoutine(StartAds());
}

// Initialises the ad layer only if that has not been done yet, then waits before the first
// request. Later requests come from the completed and skipped handlers, so a new video is asked
// for once one has ended.
engine::Routine AdMobManager::StartAds() {
    AdLayer& layer = AdLayer::Current();
    if (!layer.IsInitialised()) layer.Initialise(Units());
    co_await engine::WaitSeconds(kFirstLoadDelay);
    AdLayer::Current().LoadRewarded();
}

void AdMobManager::Update() {
    onlineTimeTody += engine::Time::deltaTime();
    bannerTimer += engine::Time::deltaTime();
    // The counter is raised before the test, so the first save comes at frame 300 and the next at
    // 600.
    if (++counter % kSaveEveryFrames == 0) SaveDailyCounters();
}

void AdMobManager::OnDestroy() {
    // A duplicate that Awake removed must not get past this check: it would write its own empty
    // counters over the stored ones and clear the reference to the real manager.
    if (instance.Get() != this) return;
    SaveDailyCounters();
    instance = nullptr;
}

void AdMobManager::OnApplicationFocus(bool /*focused*/) {
    SaveDailyCounters();
}

// Walks the stored stars upwards and stops at the first level without any: stars on 2 to 8 and
// none on 9 give 8, even if level 12 has some. Level 1 is not looked at.
int32_t AdMobManager::CurrentLevel() {
    for (int32_t level = 2; level <= kLastScannedLevel; ++level) {
        if (Prefs::GetInt(StarsKey(level), 0) == 0) return level - 1;
    }
    return 1;
}

bool AdMobManager::IsForcedLevel(int32_t level) {
    return std::find(mustShowAdsLevel.begin(), mustShowAdsLevel.end(), level) != mustShowAdsLevel.end();
}

// The first seven levels never count towards the gap; the forced levels always try, and leave the
// count as it is. A gap that found no interstitial ready keeps growing, so the next level tries again.
void AdMobManager::OnLevelFinished() {
    // Progress is judged by the stars here, while the forced test below reads the level stored
    // under "CurrentLevel"; the two need not be equal.
    if (CurrentLevel() >= kFirstCountedLevel) ++finishedLevelCount;
    if (IsForcedLevel(Prefs::GetInt("CurrentLevel", 0))) {
        PlayIntersititialAD();
        return;
    }
    // The count is tested first, so no ad is tried before the gap is reached: with a gap of 3, the
    // third counted level tries.
    if (finishedLevelCount >= randomCount && PlayIntersititialAD()) {
        finishedLevelCount = 0;
        randomCount = DrawGap();
    }
}

bool AdMobManager::AdsReady() const {
    return AdLayer::Current().RewardedReady();
}

void AdMobManager::PlayRewardAD(std::function<void()> reward) {
    RewardAction = std::move(reward);
    AdLayer& layer = AdLayer::Current();
    // With no video ready the reward stays stored, but rewardedShowing_ is not raised for it, and
    // OnRewardedCompleted pays only when that flag is up.
    if (!layer.RewardedReady()) return;
    // Raised before the call, so that a completion reported while ShowRewarded is still running is
    // paid too.
    rewardedShowing_ = true;
    layer.ShowRewarded();
}

bool AdMobManager::PlayIntersititialAD() {
    AdLayer& layer = AdLayer::Current();
    if (!layer.InterstitialReady()) {
        engine::Log("广告未就绪");
        return false;
    }
    layer.ShowInterstitial();
    engine::Log("show Interstitial ad=============");
    AnalyticsManager::PlayInterstitialAd();
    return true;
}

void AdMobManager::PlayBannerAD() {
    AdLayer::Current().ShowBanner();
    engine::Log("show banner ad=============");
    bannerPlayed = true;
}

// Only the video this manager showed pays, and only once: a second "completed" for it, or one for a
// video shown by someone else, grants nothing.
void AdMobManager::OnRewardedCompleted(const std::string& network, const AdPlacement& placement) {
    engine::Log("The rewarded ad has completed, this is when you should reward the user. " +
                Where(network, placement));
    std::function<void()> reward;
    // The reward is taken out and the flag lowered before the reward runs; one that calls
    // PlayRewardAD itself would otherwise have its new reward and flag wiped afterwards.
    if (rewardedShowing_) reward = std::exchange(RewardAction, nullptr);
    rewardedShowing_ = false;
    if (reward) reward();
    AdLayer::Current().LoadRewarded();
}

// A skipped video pays nothing, now or later: its reward is dropped.
void AdMobManager::OnRewardedSkipped(const std::string& network, const AdPlacement& placement) {
    engine::Log("The rewarded ad was skipped, and the user shouldn't get the reward. " + Where(network, placement));
    RewardAction = nullptr;
    rewardedShowing_ = false;
    AdLayer::Current().LoadRewarded();
}

void AdMobManager::OnInterstitialClosed(const std::string& network, const AdPlacement& placement) {
    engine::Log("Interstitial ad has been closed. " + Where(network, placement));
}
