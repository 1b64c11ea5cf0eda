#pragma once

#include <cstdint>

// What a day of the daily bonus gives: gems, lives, or seconds of unlimited lives.
enum class DailyRewardType : int32_t {
    Coin = 0,
    Life = 1,
    LifeTime = 2,
};
