#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// What noisy plays measured for each shipped level: the moves it allows and the scores of its three
// stars. The table is text, one level a line, "#" starting a comment:
//
//     level moves star1 star2 star3
//
// calibrate.py next to this file plays the levels and writes it; the generator only reads it, so that
// the level files follow from the seed and the table alone.
class Calibration {
public:
    struct Entry {
        int moves = 0;
        std::array<int, 3> stars{};
    };

    // The table in `text`; nullopt on a malformed line, with `error` naming `source` and the line.
    static std::optional<Calibration> Parse(const std::string& text, const std::string& source,
                                            std::string& error);
    static std::optional<Calibration> Read(const std::filesystem::path& file, std::string& error);

    // The entry of a level; nullptr when the table has none.
    const Entry* For(int level) const;

private:
    std::map<int, Entry> entries_;
};
