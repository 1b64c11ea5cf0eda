#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The analytics service's reports, one typed call each. Any part of the game sends them from the main
// thread; they are fire-and-forget. Level numbers travel as plain decimal text (level 7 is "7").
class GameAnalytics {
public:
    static void Start(std::string_view appKey, std::string_view channel);
    static void SetLogEnabled(bool enabled);

    static void Event(std::string_view id);
    static void Event(std::string_view id, std::string_view value);

    static void LevelStart(int32_t level);
    static void LevelFinished(int32_t level);
    static void LevelFailed(int32_t level);

    // A boost or a life bought or used: the item id ("item.use.fire"), how many, and the price in gems.
    static void ItemBought(std::string_view item, int32_t amount, double price);
    static void ItemUsed(std::string_view item, int32_t amount, double price);
    // Gems granted by the game, from a numbered source (the daily bonus, the chest, the free gift...).
    static void Bonus(double amount, int32_t source);
    static void Bonus(std::string_view item, int32_t amount, double price, int32_t source);

    static void PlayerLevel(int32_t level);
    static void ProfileSignIn(std::string_view userId);
    static void PageBegin(std::string_view page);
    static void PageEnd(std::string_view page);

    // The level number as the reports carry it.
    static std::string LevelText(int32_t level);
};
