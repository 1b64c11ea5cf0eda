#pragma once

// The kinds of advertisement the ad network serves.
enum class AdFormat { Interstitial, Rewarded, Banner };
