#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/BallColor.h"
#include "field/EnumNames.h"
#include "field/ItemKind.h"
#include "field/LevelTargetType.h"
#include "field/TargetManager.h"

// The record of the level being played and the reader that fills it from a level text. Everything is
// static: there is one record for the whole game, overwritten by each read.
//
// A level text is a list of lines: keyed lines (MODE, SIZE, LIMIT, RANDOMCOLOR, COMPLETE,
// COLOR LIMIT, STARS, POWERUPS) and rows of cell codes, positions in the settings record's kind
// table. A full read clears the map and the colour table; every other field keeps the previous
// level's value unless the text sets it. A malformed line (a SIZE beyond 11 columns or 70 rows among
// them) stops the read with an error in the log; what was read before it stays.
class LevelData {
public:
    static constexpr int kColumns = 11;
    static constexpr int kRows = 70;
    static constexpr int kMapSize = kColumns * kRows;

    // Cell codes, row-major with the row length in force when each row was read.
    static std::array<int32_t, kMapSize> map;
    static float limitAmount;
    static int32_t levelType;
    static std::unique_ptr<TargetManager> targetManager;
    // The level's colours, keys 0, 1, 2 ... in order of discovery.
    static std::map<int32_t, BallColor> colorsDict;
    static int32_t colors;
    static int32_t star1;
    static int32_t star2;
    static int32_t star3;
    static int32_t maxCols;
    static int32_t maxRows;
    static std::array<int32_t, 4> powerups;
    // Colours of the first launcher bubbles, taken from the front.
    static std::vector<int32_t> randomColors;

    // Reads the stored level into the record and hands (maxRows, maxCols) to the callback; the
    // level number also becomes the field controller's current level (0 or missing reads as 1).
    // False, with one error line naming the file and without calling the callback, when the level
    // cannot be read or has no bubble to play.
    static bool LoadLevel(const std::function<void(int rows, int cols)>& callback);
    // Full read of level `level` ("Levels/<level>"); false when the level cannot be read.
    static bool LoadDataFromLocal(int level);
    // Target-only read of level `level`; false when the level cannot be read.
    static bool LoadLevel(int level);
    // The target kind of level `level`.
    static LevelTargetType GetTargetOnLevel(int level);
    // Whether the map names a kind of the kind table in a cell that the field has (an odd row's
    // eleventh code is no cell).
    static bool MapHasBubbles();

    // The full read of a level text; false when the text is malformed. `source` names the text in the
    // error line ("Level file \"Levels/6\" line 4 ...").
    static bool ProcessGameDataFromString(std::string_view text, std::string_view source = "Level text");
    // The target-only read: clears the colour table and reads only MODE lines.
    static bool ProcesDataFromString(std::string_view text, std::string_view source = "Level text");

    // Moves left; a negative value is stored as 0.
    static float LimitAmount() { return limitAmount; }
    static void LimitAmount(float value);
    // The COMPLETE value: 1 wins by clearing the field, 0 lets targets be counted.
    static int32_t LevelType() { return levelType; }
    static void LevelType(int32_t value) { levelType = value; }

    // The target, forwarded to the target manager.
    static void SetTarget(LevelTargetType kind);
    // The target kind; RescuePets when no target was set.
    static LevelTargetType GetTarget();
    static bool IsTargetCubs();
    static int32_t GetTargetCount();
    static int32_t GetTotalTargetCount();
    static void SetTotalTargetCount(int32_t count);
    static bool CheckTargetComplete();
    // Counts only on levels of type 0.
    static void AddTargetCount(int32_t inc);

    // The playable colours of a kind or a colour: a colour below 6 is itself; any other is read from
    // its name (blue, red, green, yellow, violet, in that order), so BlueeRed gives BLUE, RED.
    static std::vector<BallColor> GetItemColor(const ItemKind& kind);
    static std::vector<BallColor> GetItemColor(BallColor color);
    // Equal colours, or one name contained in the other: a plain colour matches every two-colour
    // value that names it.
    static bool SameColor(BallColor a, BallColor b);

    // The member name of `value` in enumeration E, or its decimal digits when it has no member.
    template <typename E>
    static std::string ConvertEnumToString(int32_t value) {
        const auto name = EnumMemberName<E>(value);
        return name ? std::string(*name) : std::to_string(value);
    }

    // Restores every field to its initial value.
    static void Reset();
};
