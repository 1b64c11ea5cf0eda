/*
 * Prints the static LevelData record as JSON text assembled by hand, with the helpers turning the
 * map, colours and log into JSON values. The level must have been read beforehand, since the
 * record is taken as it stands at the call; only the log is passed in.
 */
#include "LevelRecordJson.h"

#include <algorithm>
#include <utility>

#include "engine/io/Json.h"
#include "field/LevelData.h"

namespace {

using engine::Json;

Json MapRows() {
    Json rows = Json::array();
    // The clamp keeps a bad row count from running outside the map: a negative count gives no
    // rows, a large one stops at kRows.
    const int count = std::clamp(LevelData::maxRows, 0, LevelData::kRows);
    for (int row = 0; row < count; ++row) {
        // The map is one flat array stored row by row. With 11 columns, row 2 covers entries 22 to
        // 32.
        const auto start = LevelData::map.begin() + row * LevelData::kColumns;
        rows.push_back(Json(std::vector<int32_t>(start, start + LevelData::kColumns)));
    }
    return rows;
}

Json ColourTable() {
    Json colours = Json::array();
    // Only the colours are listed, in the dictionary's order; the keys are dropped.
    for (const auto& [key, colour] : LevelData::colorsDict)
        colours.push_back(static_cast<int32_t>(colour));
    return colours;
}

Json LogLines(const std::vector<engine::LogEntry>& log) {
    // Indexed by the numeric log level, so the order must match the enum's.
    static const char* kPrefixes[] = {"", "warning: ", "error: "};
    Json lines = Json::array();
    for (const engine::LogEntry& entry : log)
        lines.push_back(kPrefixes[static_cast<int>(entry.level)] + entry.message);
    return lines;
}

}  // namespace

std::string LevelRecordJson::Describe(const std::vector<engine::LogEntry>& log) {
    // A plain array of pairs keeps the fields in the order written here.
    const std::pair<const char*, Json> fields[] = {
        {"limitAmount", LevelData::LimitAmount()},
        {"levelType", LevelData::LevelType()},
        {"targetType", static_cast<int32_t>(LevelData::GetTarget())},
        {"targetTotal", LevelData::GetTotalTargetCount()},
        {"colors", LevelData::colors},
        {"colorsDict", ColourTable()},
        {"star1", LevelData::star1},
        {"star2", LevelData::star2},
        {"star3", LevelData::star3},
        {"maxCols", LevelData::maxCols},
        {"maxRows", LevelData::maxRows},
        {"randomColors", LevelData::randomColors},
        {"powerups", LevelData::powerups},
        {"log", LogLines(log)},
    };
    // One map row per line, so that the field can be read at a glance.
    std::string text = "{\n  \"map\": [";
    const Json rows = MapRows();
    for (size_t row = 0; row < rows.size(); ++row)
        text += (row == 0 ? "\n    " : ",\n    ") + rows[row].dump();
    // With no rows the bracket closes at once, giving [] on one line.
    text += rows.empty() ? "]" : "\n  ]";
    // The map has already been written, so each field can begin with a comma.
    for (const auto& [key, value] : fields)
        text += ",\n  " + Json(key).dump() + ": " + value.dump();
    return text + "\n}\n";
}
