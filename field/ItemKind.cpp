/*
 * Builds bubble kinds and looks up the kind that follows a broken stage, returning a pointer into
 * the shared table rather than a copy.
 */
#include "field/ItemKind.h"

#include <utility>

#include "engine/core/Log.h"
#include "field/KindTable.h"

ItemKind::ItemKind(SpriteAsset sprite_, BallColor color_, BallItemType itemType_)
    : sprite(std::move(sprite_)), color(color_), itemType(itemType_) {}

const ItemKind* ItemKind::GetNextBallAfterDestroy() const {
    const std::vector<ItemKind>& table = KindTable::Current();
    const int32_t next = appearBallAfterDestroyNum;
    // With 12 entries, 0 to 11 pass; an empty table rejects every number.
    if (next < 0 || static_cast<size_t>(next) >= table.size()) {
        engine::LogError("Bubble kind \"" + sprite.name + "\" names next stage " + std::to_string(next) +
                         ", which is not in the kind table");
        return nullptr;
    }
    return &table[static_cast<size_t>(next)];
}
