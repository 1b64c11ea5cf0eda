/*
 * Turns exceptions from JSON parsing and record conversion into error log lines, so callers see an
 * empty optional instead.
 */
#include "engine/io/Json.h"

#include "engine/core/Log.h"

namespace engine {

std::optional<Json> JsonUtility::Parse(std::string_view text, std::string_view source) {
    try {
        // Empty text throws here, while the text "null" parses to a JSON null and so still counts
        // as a result.
        return Json::parse(text);
    } catch (const std::exception& error) {
        LogError("Could not read " + std::string(source) + " as JSON: " + error.what());
        return std::nullopt;
    }
}

void JsonUtility::ReportUnfit(std::string_view source, const std::exception& error) {
    LogError("The JSON of " + std::string(source) + " does not fit its record: " + error.what());
}

}  // namespace engine
