#pragma once

#include <vector>

#include "field/ItemKind.h"

// Cell codes of the shipped kind table, found by what a kind is rather than by fixed numbers, so
// that the levels always match the table they ship with.
class KindCodes {
public:
    explicit KindCodes(const std::vector<ItemKind>& items) : items_(items) {}

    // The first kind of the table with these properties; -1 when there is none.
    int Find(BallItemType type, BallColor color, BreakType cover = BreakType{},
             PowerUpKind power = PowerUpKind::NONE) const;
    int Plain(int colour) const { return Find(BallItemType::Simple, static_cast<BallColor>(colour)); }
    int Size() const { return static_cast<int>(items_.size()); }
    const ItemKind& At(int code) const { return items_[static_cast<size_t>(code)]; }

private:
    const std::vector<ItemKind>& items_;
};
