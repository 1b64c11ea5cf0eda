#pragma once

// What a watched rewarded video grants: lives, gems, or going on with a failed level.
enum class RewardedVideoKind { GetLifes = 0, GetGems = 1, GetGoOn = 2 };
