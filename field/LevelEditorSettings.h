#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/AdItem.h"
#include "field/ItemKind.h"

// The game's editor-set values: the bubble kind table and the settings of lives, gems, the fail
// offer and advertising. They ship as the asset "LevelEditorBase" (assets/LevelEditorBase.json); the
// values below are the built-in ones that stay when the asset cannot be read.
class LevelEditorSettings {
public:
    // Reads the shipped asset. When it is missing or malformed, one error names the file and the
    // problem, and every value stays as it was.
    bool LoadFromAsset();

    // Reads settings from the asset's JSON text into `out`; on failure returns the problem and
    // leaves `out` untouched.
    static std::string ReadJson(std::string_view text, LevelEditorSettings& out);

    // The sprite name of every kind in table order; a kind without a sprite gives an empty entry.
    std::vector<std::string> GetItemsName() const;

    std::vector<ItemKind> items;
    int32_t CapOfLife = 5;
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 60;
    int32_t CostIfRefill = 50;
    int32_t FirstGems = 20;
    int32_t FailedCost = 0;
    int32_t ExtraFailedMoves = 5;
    bool showPopupScores = false;
    std::vector<AdItem> adsEvents;
    std::string admobRewardedUIDAndroid;
};
