#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdPlacement.h"
#include "platform/ads/AdUnits.h"

// The advertising layer the game talks to: initialising, ready checks and show calls for interstitials
// and rewarded videos, the banner, and the outcome callbacks. The callbacks come on the main thread,
// in a frame after the advertisement has closed, never from inside a show call. Each reports the ad
// network's name and the placement.
class AdLayer {
public:
    using Outcome = engine::Event<const std::string&, const AdPlacement&>;

    virtual ~AdLayer() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(const AdUnits& units) = 0;

    virtual bool InterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool RewardedReady() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadRewarded() = 0;

    // The banner along the bottom of the screen.
    virtual void ShowBanner() = 0;

    Outcome RewardedCompleted;
    Outcome RewardedSkipped;
    Outcome InterstitialCompleted;

    // The layer of the running engine (made on first use).
    static AdLayer& Current();
};
