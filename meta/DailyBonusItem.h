#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meta/DailyRewardState.h"
#include "meta/DailyRewardType.h"

namespace engine {
class GameObject;
}

// One day's tile of the daily bonus: what the day gives, and a tick once it is taken.
class DailyBonusItem : public engine::Behaviour {
public:
    int32_t day = 1;
    DailyRewardType itemType = DailyRewardType::Coin;
    // Gems, lives, or seconds of unlimited lives.
    int32_t reward = 0;
    // What the tile was made as; a day that passes moves the cycle on only from a collected tile.
    DailyRewardState itemStatus = DailyRewardState::Collected;
    engine::Ref<engine::GameObject> goChecked;
    engine::Ref<engine::GameObject> image;

    // How the tile shows now.
    DailyRewardState shownState() const { return shownState_; }
    void Show(DailyRewardState state);

private:
    DailyRewardState shownState_ = DailyRewardState::NotAvailable;
};
