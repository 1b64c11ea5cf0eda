// The two readers of a level text: the full read and the target-only read.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "field/KindTable.h"
#include "field/LevelData.h"

namespace {

// Lines are cut at '\n' alone, so the '\r' of a file with CRLF line ends stays on the line and is
// dropped only because it counts as white space here.
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
// The kind whose colours stand for a code beyond the kind table.
constexpr int32_t kSubstituteKind = 7;
// Must not exceed the two fixed colours plus the entries of kOthers in DrawColours (2 + 3 = 5); a
// larger value would leave its drawing loop without an end.
constexpr size_t kMostDrawnColours = 5;
constexpr size_t kQuotedLineLength = 40;
// The field has at most this many columns and rows.
constexpr int32_t kMostColumns = LevelData::kColumns;
constexpr int32_t kMostRows = LevelData::kRows;

// The result is a view into `text` and lives no longer than it. Text of nothing but white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// The line without any occurrence of its key word, trimmed.
std::string ValueAfterKeyWord(std::string_view line, std::string_view word) {
    // The word is cut out wherever it stands, not just at the start: "COLOR LIMIT 5" with the word
    // "COLOR LIMIT" leaves " 5", trimmed to "5". The result is an owned string because `rest` ends
    // with this call.
    std::string rest;
    for (size_t at = 0; at < line.size();) {
        if (line.compare(at, word.size(), word) == 0) {
            at += word.size();
        } else {
            rest += line[at++];
        }
    }
    return std::string(Trim(rest));
}

// The entries between separators; empty entries are dropped.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> entries;
    while (!text.empty()) {
        // Without a further separator, find gives npos, and min turns that into the end of the
        // text. The same guard below keeps remove_prefix within the text when no separator follows
        // the last entry. "1//2" split at '/' gives "1" and "2", so positions in the result count
        // only non-empty entries.
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) entries.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return entries;
}

// A decimal whole number with an optional sign and white space around it; none when the text is
// not one or does not fit in 32 bits.
std::optional<int32_t> ParseNumber(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    // One sign at most is taken off; in "+-5" the '-' then meets the digit check and gives none,
    // as does the space in "- 5".
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // One above INT32_MAX, since -2147483648 is valid while its magnitude does not fit in 32 bits.
    // Testing against it after each digit also keeps the 64-bit magnitude from overflowing on a
    // long run of digits.
    constexpr int64_t kLargestMagnitude = int64_t{INT32_MAX} + 1;
    int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLargestMagnitude) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Only an unsigned or '+' 2147483648 gets this far and is still too large; with '-' the same
    // magnitude fits.
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string Quoted(std::string_view line) {
    if (line.size() <= kQuotedLineLength) return "\"" + std::string(line) + "\"";
    return "\"" + std::string(line.substr(0, kQuotedLineLength)) + "...\"";
}

// One pass over a level text. Each handler returns false after logging the problem; the pass stops
// at the first one.
class LevelTextReader {
public:
    LevelTextReader(bool fullRead, std::string_view source)
        : fullRead_(fullRead), source_(source), kinds_(KindTable::Current()) {}

    // Handlers write straight into LevelData's static fields, so after a failure the values of the
    // earlier lines stay there and Finish does not run. An empty text is a successful read.
    bool Read(std::string_view text) {
        while (!text.empty()) {
            const size_t end = std::min(text.find('\n'), text.size());
            line_ = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            // Counted before the empty-line test, so that the numbers in the log match the lines
            // of the file.
            ++lineNumber_;
            if (!line_.empty() && !ReadLine(line_)) return false;
        }
        // Must wait for the last line: the target total needs the MODE value and the count of pets
        // over all rows, and colours are drawn only when no row has given one.
        if (fullRead_) Finish();
        return true;
    }

private:
    using Handler = bool (LevelTextReader::*)(std::string_view value);
    struct KeyLine {
        std::string_view prefix;
        std::string_view word;
        Handler handle;
    };

    // Tested in this order; the first prefix that a line starts with handles it.
    static const std::array<KeyLine, 8>& KeyLines() {
        static constexpr std::array<KeyLine, 8> lines = {{
            {"MODE ", "MODE", &LevelTextReader::Mode},
            {"SIZE ", "SIZE", &LevelTextReader::Size},
            {"LIMIT ", "LIMIT", &LevelTextReader::Limit},
            {"RANDOMCOLOR", "RANDOMCOLOR", &LevelTextReader::RandomColor},
            {"COMPLETE ", "COMPLETE", &LevelTextReader::Complete},
            {"COLOR LIMIT ", "COLOR LIMIT", &LevelTextReader::ColorLimit},
            {"STARS ", "STARS", &LevelTextReader::Stars},
            {"POWERUPS ", "POWERUPS", &LevelTextReader::Powerups},
        }};
        return lines;
    }

    // A line that matches no key prefix is taken as a row of cells, so a misspelt key word ends in
    // a number error from Row during a full read. The target-only read passes over rows and all
    // keys but MODE without checking them.
    bool ReadLine(std::string_view line) {
        for (const KeyLine& key : KeyLines()) {
            if (!line.starts_with(key.prefix)) continue;
            if (!fullRead_ && key.handle != &LevelTextReader::Mode) return true;
            // The string made by ValueAfterKeyWord lives until this statement ends. A handler may
            // use views into it during the call but must not keep them.
            return (this->*key.handle)(ValueAfterKeyWord(line, key.word));
        }
        return !fullRead_ || Row(line);
    }

    // Returns false in every case, so that a handler can log and stop the pass with a single
    // return.
    bool Fail(const std::string& problem) {
        engine::LogError(Where() + " " + Quoted(line_) + ": " + problem + "; the level is not read further");
        return false;
    }

    // "Level file "Levels/6" line 4": the text's source and the line being read.
    std::string Where() const { return std::string(source_) + " line " + std::to_string(lineNumber_); }

    // `out` is written only on success; handlers that pass a LevelData field directly rely on this
    // to keep its former value when the entry is bad.
    bool Number(std::string_view entry, int32_t& out) {
        const auto number = ParseNumber(entry);
        if (!number) return Fail("\"" + std::string(Trim(entry)) + "\" is not a 32-bit whole number");
        out = *number;
        return true;
    }

    // The list of a key line, split at "/", with at least `needed` entries.
    bool List(std::string_view value, size_t needed, const char* shape, std::vector<std::string_view>& out) {
        // Entries beyond `needed` are accepted and left to the caller, which ignores them. As
        // empty entries are dropped, "/5" counts as one entry and fails where two are needed.
        out = SplitAt(value, '/');
        if (out.size() < needed) return Fail(std::string("expected ") + shape);
        return true;
    }

    bool Mode(std::string_view value) {
        int32_t kind = 0;
        if (!Number(value, kind)) return false;
        if (!EnumMemberName<LevelTargetType>(kind)) {
            engine::LogWarning(
                Where() + ": MODE " + std::to_string(kind) +
                " is not a target kind (0 Top, 1 Round, 2 RescuePets); the level has no counted target");
        }
        // An unknown kind is stored too and the read goes on; SetTargetTotal then matches no case
        // and leaves the total as it was.
        LevelData::SetTarget(static_cast<LevelTargetType>(kind));
        return true;
    }

    // A size the field cannot hold is refused before it reaches the record.
    bool Size(std::string_view value) {
        std::vector<std::string_view> entries;
        int32_t columns = 0;
        int32_t rows = 0;
        if (!List(value, 2, "SIZE columns/rows", entries) || !Number(entries[0], columns) ||
            !Number(entries[1], rows)) {
            return false;
        }
        if (columns < 1 || columns > kMostColumns || rows < 1 || rows > kMostRows) {
            return Fail("SIZE " + std::to_string(columns) + "/" + std::to_string(rows) + " is not 1 to " +
                        std::to_string(kMostColumns) + " columns and 1 to " + std::to_string(kMostRows) +
                        " rows");
        }
        // Both numbers have passed their checks by now, so a refused SIZE changes neither field.
        // Row uses maxCols as the distance between rows, so the SIZE line has to come before the
        // first row.
        LevelData::maxCols = columns;
        LevelData::maxRows = rows;
        return true;
    }

    bool Limit(std::string_view value) {
        std::vector<std::string_view> entries;
        int32_t moves = 0;
        // The first entry must be present but is not parsed: "LIMIT 0/30" passes 30 on and drops
        // the 0.
        if (!List(value, 2, "LIMIT kind/moves", entries) || !Number(entries[1], moves)) return false;
        LevelData::LimitAmount(static_cast<float>(moves));
        return true;
    }

    bool RandomColor(std::string_view value) {
        // Cleared before parsing, so the line replaces the earlier list instead of adding to it. A
        // line without entries leaves the list empty and is no error.
        LevelData::randomColors.clear();
        for (std::string_view entry : SplitAt(value, '/')) {
            int32_t color = 0;
            if (!Number(entry, color)) return false;
            LevelData::randomColors.push_back(color);
        }
        return true;
    }

    bool Complete(std::string_view value) {
        int32_t type = 0;
        if (!Number(value, type)) return false;
        LevelData::LevelType(type);
        return true;
    }

    bool ColorLimit(std::string_view value) { return Number(value, LevelData::colors); }

    bool Stars(std::string_view value) {
        std::vector<std::string_view> entries;
        // The numbers are stored from left to right and stop at the first bad one, so with
        // "10/x/30" star1 is already 10 while star2 and star3 keep their values.
        return List(value, 3, "STARS one/two/three", entries) && Number(entries[0], LevelData::star1) &&
               Number(entries[1], LevelData::star2) && Number(entries[2], LevelData::star3);
    }

    // The power-up slots of a level file are not used: every slot reads 0.
    bool Powerups(std::string_view) {
        LevelData::powerups.fill(0);
        return true;
    }

    // Cells are separated by spaces, and a run of spaces counts as one. An empty line never gets
    // here and takes no row, whereas a line of spaces alone has no tokens and still moves on to
    // the next row.
    bool Row(std::string_view line) {
        const std::vector<std::string_view> tokens = SplitAt(line, ' ');
        for (size_t column = 0; column < tokens.size(); ++column) {
            int32_t code = 0;
            if (!Number(tokens[column], code)) return false;
            if (code < 0) return Fail("cell code " + std::to_string(code) + " is negative");
            // Cells are stored row after row in one flat array. With maxCols 11, the cell in
            // column 3 of row 2 goes to 3 + 11 * 2 = 25. The 64-bit sum cannot wrap before the
            // range test below it.
            const int64_t position = static_cast<int64_t>(column) + int64_t{LevelData::maxCols} * row_;
            if (position < 0 || position >= LevelData::kMapSize) {
                return Fail("cell " + std::to_string(column) + " of row " + std::to_string(row_) +
                            " lies outside the field's " + std::to_string(LevelData::kMapSize) + " cells");
            }
            LevelData::map[static_cast<size_t>(position)] = code;
            AddColoursOf(code);
            CountPet(code);
        }
        ++row_;
        return true;
    }

    // The kind whose colours a code gives: its own, the substitute for codes beyond the table, or
    // none (code 0, or a table too short to hold the substitute).
    const ItemKind* ColourSource(int32_t code) const {
        const int64_t size = static_cast<int64_t>(kinds_.size());
        // With a table of 8 kinds, code 5 gives kind 5 and code 9 gives kind 7. With a table of 7
        // kinds, code 9 gives position 0 and so no kind. Negative codes are refused by Row
        // beforehand.
        const int64_t position = code < size ? code : (size > kSubstituteKind ? kSubstituteKind : 0);
        return position >= 1 ? &kinds_[static_cast<size_t>(position)] : nullptr;
    }

    void AddColoursOf(int32_t code) {
        const ItemKind* kind = ColourSource(code);
        if (kind == nullptr) return;
        // Only these item and break types add to the level's colours. The marker values random and
        // Unbreakable are left out, since they name no colour that a ball could be given.
        const bool coloured = kind->itemType == BallItemType::Simple || kind->itemType == BallItemType::Cub ||
                              kind->breakType == BreakType::Ice || kind->breakType == BreakType::Frog;
        if (!coloured || kind->color == BallColor::random || kind->color == BallColor::Unbreakable) return;
        for (BallColor color : LevelData::GetItemColor(*kind))
            AddColour(color);
    }

    static void AddColour(BallColor color) {
        auto& table = LevelData::colorsDict;
        const bool present = std::any_of(table.begin(), table.end(),
                                         [color](const auto& entry) { return entry.second == color; });
        // Keys run 0, 1, 2 and so on without gaps, because the size before insertion is the next
        // key and entries are removed only by clearing the whole table. A colour already present
        // is not added again.
        if (!present) table.emplace(static_cast<int32_t>(table.size()), color);
    }

    void CountPet(int32_t code) {
        // Unlike ColourSource, this does not use the substitute kind: a code beyond the table
        // never counts as a pet.
        if (code > 0 && static_cast<size_t>(code) < kinds_.size() &&
            kinds_[static_cast<size_t>(code)].itemType == BallItemType::Cub) {
            ++pets_;
        }
    }

    void Finish() const {
        if (LevelData::colorsDict.empty()) DrawColours();
        SetTargetTotal();
    }

    // A level whose rows name no colour: yellow, red and as many of blue, green and violet as COLOR
    // LIMIT asks for, at most five colours in all.
    static void DrawColours() {
        AddColour(BallColor::YELLOW);
        AddColour(BallColor::RED);
        // Raising the limit to at least 2 first keeps a zero or negative COLOR LIMIT from becoming
        // a huge unsigned number. A limit of 4 gives 4, -1 gives 2 and 9 gives 5.
        const size_t wanted =
            std::min<size_t>(static_cast<size_t>(std::max(LevelData::colors, 2)), kMostDrawnColours);
        if (LevelData::colors > static_cast<int32_t>(kMostDrawnColours)) {
            engine::LogWarning("COLOR LIMIT " + std::to_string(LevelData::colors) +
                               " with no coloured bubble in the rows: the level gets five colours");
        }
        constexpr std::array<BallColor, 3> kOthers = {BallColor::BLUE, BallColor::GREEN, BallColor::VIOLET};
        // Drawing a colour that is already in the table changes nothing, so the loop draws again
        // until the size is reached. For a wanted size of 4 it ends with two different colours out
        // of the three.
        while (LevelData::colorsDict.size() < wanted) {
            AddColour(kOthers[engine::Random::Index(kOthers.size())]);
        }
    }

    // Round counts as a single target; RescuePets needs as many as there were Cub cells in the
    // rows.
    void SetTargetTotal() const {
        switch (LevelData::GetTarget()) {
            case LevelTargetType::Round:
                LevelData::SetTotalTargetCount(1);
                break;
            case LevelTargetType::RescuePets:
                LevelData::SetTotalTargetCount(pets_);
                break;
            case LevelTargetType::Top:
                engine::Log("设置目标个数6 (已修改)");
                break;
        }
    }

    const bool fullRead_;
    // A view of the caller's string, which must outlive the reader; both entry points use the
    // reader up within one statement.
    const std::string_view source_;
    const std::vector<ItemKind>& kinds_;
    int lineNumber_ = 0;
    std::string_view line_;
    // Index of the next row of cells, from 0. It differs from lineNumber_, which also counts key
    // lines and empty lines.
    int64_t row_ = 0;
    int32_t pets_ = 0;
};

}  // namespace

// The map and the colours must be emptied first: rows write only the cells they name, and Finish
// draws colours only if the table is empty. The other fields keep their earlier values until a
// line of the text sets them.
bool LevelData::ProcessGameDataFromString(std::string_view text, std::string_view source) {
    map.fill(0);
    colorsDict.clear();
    return LevelTextReader(true, source).Read(text);
}

// Reads the target kind alone. The map stays as it is, but the colour table is empty afterwards
// because no row is read to fill it.
bool LevelData::ProcesDataFromString(std::string_view text, std::string_view source) {
    colorsDict.clear();
    return LevelTextReader(false, source).Read(text);
}
