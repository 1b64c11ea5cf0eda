#pragma once

#include <cstdint>
#include <string>

#include "meta/RewardItemType.h"

// One entry of a reward panel: its kind and the amount as the panel writes it ("+5"; unlimited lives
// in whole minutes, "+60min" for 3600 seconds).
class RewardItem {
public:
    RewardItem(RewardItemType kind, int32_t amount);

    RewardItemType type;
    std::string count;
};
