#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

// Starts the analytics service and turns the game's moments into its named events. The reports are
// static, so any part of the game sends them without holding the component. Every component created
// starts the service; the first one stays the instance. It survives scene changes.
class AnalyticsManager : public engine::Behaviour {
public:
    static inline engine::Ref<AnalyticsManager> instance;

    // The service start with the build's app key and channel, then the service's log on.
    static void Init();

    static void LevelFinished(int32_t level);
    static void LevelFaild(int32_t level);
    // A failed level left for the map.
    static void ExitLevel(int32_t level);
    static void OpenChest();
    // A rewarded video granted its reward: "Gift" or "Moves".
    static void PlayVideoAds(std::string_view adsType);
    static void PlayInterstitialAd();
    static void Share();
    // Reports nothing.
    static void UseBoost(std::string_view boost);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
