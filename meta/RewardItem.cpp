/*
 * Formats the amount once, at construction, as text ready for display.
 */
#include "meta/RewardItem.h"

RewardItem::RewardItem(RewardItemType kind, int32_t amount) : type(kind) {
    if (kind == RewardItemType::LifeTime) {
        // Integer division drops leftover seconds: 90 gives "+1min".
        count = "+" + std::to_string(amount / 60) + "min";
    } else {
        count = "+" + std::to_string(amount);
    }
}
