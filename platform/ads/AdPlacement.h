#pragma once

#include <string>

#include "platform/ads/AdFormat.h"

// Where an advertisement was shown: its kind and the ad unit it came from. The callbacks report it,
// and the logs print it.
struct AdPlacement {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;

    // The unit id, or the kind's name when the unit has none.
    std::string ToString() const {
        if (!unitId.empty()) return unitId;
        switch (format) {
            case AdFormat::Interstitial: return "Interstitial";
            case AdFormat::Rewarded: return "RewardedVideo";
            case AdFormat::Banner: return "Banner";
        }
        return "?";
    }
};
