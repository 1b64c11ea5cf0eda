#pragma once

#include <cstdint>
#include <string>

#include "field/BallColor.h"
#include "field/BallItemType.h"
#include "field/BreakType.h"
#include "field/PowerUpKind.h"
#include "field/PrefabApplyMode.h"
#include "field/SpriteAsset.h"

// One bubble kind: an entry of the settings record's `items` table. Level files name kinds by their
// position in that table; every bubble of a kind shares the table's entry.
// `prefab` and `onDestroyEffect` are object templates, held by resource path ("" = none).
class ItemKind {
public:
    ItemKind() = default;
    ItemKind(SpriteAsset sprite, BallColor color, BallItemType itemType);

    // The kind that replaces a bubble of this kind when one of its stages is broken: the entry of the
    // settings table at `appearBallAfterDestroyNum`. None (with an error in the log) when that
    // position lies outside the table or no settings record exists; callers only ask when the
    // number is above 0.
    const ItemKind* GetNextBallAfterDestroy() const;

    SpriteAsset sprite;
    BallColor color{};
    BallItemType itemType{};
    BreakType breakType{};
    PowerUpKind powerUp{};
    std::string prefab;
    PrefabApplyMode applyingPrefab{};
    std::string onDestroyEffect;
    int32_t appearBallAfterDestroyNum = 0;
    int32_t score = 10;
};
