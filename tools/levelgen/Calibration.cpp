/*
 * Turns calibration text into a lookup from level to moves and star scores. Reading a file only
 * loads its text and passes it on to the parser, which stops at the first bad line, so a caller
 * gets a whole table or none.
 */
#include "Calibration.h"

#include <sstream>

#include "LevelCurve.h"
#include "engine/io/Resources.h"

namespace {

// The problem with one entry, or empty when it is sound.
std::string Problem(int level, const Calibration::Entry& entry) {
    if (level < 1 || level > LevelCurve::kLevels)
        return "level " + std::to_string(level) + " is not one of 1 to " + std::to_string(LevelCurve::kLevels);
    if (entry.moves < 1) return "a level needs at least one move";
    const auto [one, two, three] = entry.stars;
    if (one < 1 || one >= two || two >= three) return "star scores must rise from 1 up";
    return {};
}

}  // namespace

std::optional<Calibration> Calibration::Parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    Calibration table;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream fields(line.substr(0, line.find('#')));
        // Skipping blanks reaches the end on an empty or comment-only line; it is passed over but
        // still counted, so error line numbers match the text.
        if ((fields >> std::ws).eof()) continue;
        int level = 0;
        Entry entry;
        std::string extra;
        // The last extraction has to fail: "3 20 100 200 300 x" is malformed because a sixth field
        // follows.
        const bool read = static_cast<bool>(fields >> level >> entry.moves >> entry.stars[0] >>
                                            entry.stars[1] >> entry.stars[2]) &&
                          !(fields >> extra);
        std::string problem = read ? Problem(level, entry) : "expected: level moves star1 star2 star3";
        // Checked before the insert, since emplace would silently keep the first entry.
        if (problem.empty() && table.entries_.count(level) > 0) problem = "a second line for the level";
        if (!problem.empty()) {
            error = source + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        table.entries_.emplace(level, entry);
    }
    return table;
}

std::optional<Calibration> Calibration::Read(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        error = "cannot read the calibration table " + file.string();
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

// The pointer refers into the map, so it must not outlive this table.
const Calibration::Entry* Calibration::For(int level) const {
    const auto found = entries_.find(level);
    return found == entries_.end() ? nullptr : &found->second;
}
