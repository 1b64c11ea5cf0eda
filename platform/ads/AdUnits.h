#pragma once

#include <string>

// The ad unit ids the game asks the ad network for: the interstitials' and the rewarded videos'.
struct AdUnits {
    std::string interstitial;
    std::string rewarded;
};
