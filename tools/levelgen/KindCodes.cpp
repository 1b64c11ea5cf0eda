/*
 * Scans the kind table in order for a match on all four properties, starting at 1 so code 0 is
 * never returned.
 */
#include "KindCodes.h"

int KindCodes::Find(BallItemType type, BallColor color, BreakType cover, PowerUpKind power) const {
    for (size_t code = 1; code < items_.size(); ++code) {
        const ItemKind& kind = items_[code];
        if (kind.itemType == type && kind.color == color && kind.breakType == cover &&
            kind.powerUp == power) {
            return static_cast<int>(code);
        }
    }
    return -1;
}
