#include "field/ItemKind.h"

#include <utility>

#include "engine/core/Log.h"
#include "field/LevelEditorBase.h"

ItemKind::ItemKind(SpriteAsset sprite_, BallColor color_, BallItemType itemType_)
    : sprite(std::move(sprite_)), color(color_), itemType(itemType_) {}

const ItemKind* ItemKind::GetNextBallAfterDestroy() const {
    const LevelEditorBase* settings = LevelEditorBase::THIS;
    const int32_t next = appearBallAfterDestroyNum;
    if (settings == nullptr || next < 0 || static_cast<size_t>(next) >= settings->items.size()) {
        engine::LogError("Bubble kind \"" + sprite.name + "\" names next stage " + std::to_string(next) +
                         ", which is not in the kind table");
        return nullptr;
    }
    return &settings->items[static_cast<size_t>(next)];
}
