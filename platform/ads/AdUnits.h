#pragma once

#include <string>

// The ad unit ids the game asks the ad network for, one per kind of advertisement.
struct AdUnits {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
};
