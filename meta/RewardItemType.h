#pragma once

#include <cstdint>

// The kinds of reward a reward panel shows: gems, lives, seconds of unlimited lives and the boosts.
enum class RewardItemType : int32_t {
    Coin = 0,
    Life = 1,
    LifeTime = 2,
    Magic = 3,
    Color = 4,
    ExtraMoves = 5,
    Fire = 6,
    Lightning = 7,
    Aim = 8,
    Switch = 9,
};
