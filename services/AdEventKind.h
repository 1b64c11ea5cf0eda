#pragma once

#include <cstdint>

// The kind of advertisement an advertising rule shows; the numbers are fixed.
enum class AdEventKind : int32_t {
    AdmobInterstitial = 0,
    ChartboostInterstitial = 1,
    OrvanAdsVideo = 2,
};
