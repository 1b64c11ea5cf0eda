#pragma once

#include <cstdint>

#include "field/EnumNames.h"

// The one status of the running game, held by GameEvent. Play and screen components read it to decide
// whether they may act; the numbers are fixed.
enum class GameState : int32_t {
    Loading = 0,
    Map = 1,
    PlayMenu = 2,
    Playing = 3,
    DailyBonus = 4,
    Highscore = 5,
    OutOfMoves = 6,
    GameOver = 7,
    PreFailed = 8,
    Pause = 9,
    WinProccess = 10,
    WinBanner = 11,
    WinMenu = 12,
    WaitForPopup = 13,
    WaitAfterClose = 14,
    BlockedGame = 15,
    Tutorial = 16,
    PrePlayBanner = 17,
    WaitForTarget2 = 18,
};

template <>
struct EnumNames<GameState> {
    static constexpr EnumMember members[] = {
        {0, "Loading"},         {1, "Map"},           {2, "PlayMenu"},
        {3, "Playing"},         {4, "DailyBonus"},    {5, "Highscore"},
        {6, "OutOfMoves"},      {7, "GameOver"},      {8, "PreFailed"},
        {9, "Pause"},           {10, "WinProccess"},  {11, "WinBanner"},
        {12, "WinMenu"},        {13, "WaitForPopup"}, {14, "WaitAfterClose"},
        {15, "BlockedGame"},    {16, "Tutorial"},     {17, "PrePlayBanner"},
        {18, "WaitForTarget2"},
    };
};
