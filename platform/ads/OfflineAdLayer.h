#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "platform/ads/AdLayer.h"
#include "platform/ads/OfflineAdSettings.h"

namespace engine {
class GameObject;
}

// The ad network of a desktop build: advertisements "load" for a while and are then ready; showing one
// puts a full-screen placeholder over the game ("Advertisement", a close button after a few seconds,
// a skip button on a rewarded video). A headless run closes it at once with the outcome its script
// gives. The outcome reaches the callbacks in a later frame, after the frame's updates.
class OfflineAdLayer : public engine::EngineSystem, public AdLayer {
public:
    using Settings = OfflineAdSettings;

    static constexpr const char* kNetwork = "OfflineAds";

    // The behaviour of every offline layer of the run; a static reset returns to the defaults.
    static void Configure(const Settings& settings);
    static const Settings& settings() { return settings_; }

    bool IsInitialised() const override { return initialised_; }
    void Initialise(const AdUnits& units) override;
    bool InterstitialReady() const override { return interstitial_.ready; }
    void ShowInterstitial() override;
    bool RewardedReady() const override { return rewarded_.ready; }
    void ShowRewarded() override;
    void LoadRewarded() override;
    void ShowBanner() override;

    // The placeholder's buttons: the advertisement closes, watched to the end or skipped. Only the
    // placeholder on the screen closes, once.
    void Close(AdFormat format, bool watched);

    void OnAnimate() override;

private:
    struct Load {
        bool loading = false;
        bool ready = false;
        float elapsed = 0.0f;
    };
    struct Pending {
        AdFormat format;
        bool completed;
        int frame;
    };

    static void StartLoad(Load& load);
    void AdvanceLoad(Load& load, const char* what, float seconds);
    void Show(AdFormat format);
    void Queue(AdFormat format, bool completed);
    void Deliver(const Pending& outcome);
    AdPlacement PlacementOf(AdFormat format) const;

    bool initialised_ = false;
    AdUnits units_;
    Load interstitial_;
    Load rewarded_;
    std::vector<Pending> pending_;
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::GameObject> banner_;

    static inline Settings settings_;
    static inline engine::StaticReset reset_{[] { settings_ = Settings{}; }};
};
