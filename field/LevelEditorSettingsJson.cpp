// Reading the settings asset. Every value is checked for its type and range; the first problem
// found is reported with the place where it was found ("items[12].color: ...").
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "field/LevelEditorSettings.h"

namespace {

using nlohmann::json;

// The first problem met while reading; reading stops at it.
class Problem {
public:
    bool Any() const { return !text_.empty(); }
    const std::string& Text() const { return text_; }
    // Later problems are ignored, so callers may go on after a failure without losing the first
    // message. A stored text is never empty, since it holds at least the ": ", and Any relies on
    // that.
    void Set(const std::string& where, const std::string& what) {
        if (!Any()) text_ = where + ": " + what;
    }

private:
    std::string text_;
};

// Builds the place shown in messages: "items[12]" and "color" give "items[12].color", while a
// top-level key stands alone without a dot.
std::string Field(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Numbers written with a fraction or exponent, such as 3.0, are refused even when their value is
// whole. `out` changes only on success.
void ReadInt(const json& value, const std::string& where, int32_t& out, Problem& problem) {
    if (!value.is_number_integer()) return problem.Set(where, "expected a whole number");
    const auto wide = value.get<int64_t>();
    // Tested on the unsigned value because a number above the int64_t range wraps in `wide`:
    // 18446744073709551615 would become -1 and pass the range test below.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
        return problem.Set(where, "number out of range");
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return problem.Set(where, "number out of range");
    }
    out = static_cast<int32_t>(wide);
}

// Whole numbers are accepted too. The range is tested as a double before narrowing, so 1e39, which
// no float can hold, is reported instead of being converted.
void ReadFloat(const json& value, const std::string& where, float& out, Problem& problem) {
    if (!value.is_number()) return problem.Set(where, "expected a number");
    const double wide = value.get<double>();
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        return problem.Set(where, "number out of range");
    }
    out = static_cast<float>(wide);
}

void ReadBool(const json& value, const std::string& where, bool& out, Problem& problem) {
    if (!value.is_boolean()) return problem.Set(where, "expected true or false");
    out = value.get<bool>();
}

void ReadText(const json& value, const std::string& where, std::string& out, Problem& problem) {
    if (!value.is_string()) return problem.Set(where, "expected a text");
    out = value.get<std::string>();
}

// Enum values are given in the asset by member name, not by number, so a plain 0 is refused as
// having the wrong type.
template <typename E>
void ReadEnum(const json& value, const std::string& where, E& out, Problem& problem) {
    if (!value.is_string()) return problem.Set(where, "expected a member name");
    const auto member = EnumMemberByName<E>(value.get<std::string>());
    if (!member) return problem.Set(where, "\"" + value.get<std::string>() + "\" is not a member name");
    out = *member;
}

void ReadSprite(const json& value, const std::string& where, SpriteAsset& out, Problem& problem) {
    std::string path;
    ReadText(value, where, path, problem);
    // ReadText leaves `path` empty on failure; the test keeps the sprite from being replaced by
    // one made from that empty path.
    if (!problem.Any()) out = SpriteAsset::FromPath(std::move(path));
}

// Reads the members of one object through a table of readers, one per known key.
using MemberReader = std::function<void(const json&, const std::string&)>;

// Keys missing from the object are no error, and their members keep the values they had. An
// unknown key is an error, so a misspelt setting does not pass unnoticed. This json type keeps its
// keys sorted, so the first problem reported is the first in key order, not necessarily in file
// order.
void ReadObject(const json& object, const std::string& where,
                const std::map<std::string, MemberReader>& readers, Problem& problem) {
    if (!object.is_object()) return problem.Set(where.empty() ? "top level" : where, "expected an object");
    for (const auto& [key, value] : object.items()) {
        auto reader = readers.find(key);
        if (reader == readers.end()) return problem.Set(Field(where, key), "unknown setting");
        reader->second(value, Field(where, key));
        // The readers return nothing and report only through the shared `problem`, so it has to be
        // checked after each call.
        if (problem.Any()) return;
    }
}

// The readers capture `kind` and `problem` by reference, so the table is built anew for each item
// and must not outlive this call. The keys must match the asset's spelling exactly.
void ReadItemKind(const json& object, const std::string& where, ItemKind& kind, Problem& problem) {
    const std::map<std::string, MemberReader> readers = {
        {"sprite", [&](const json& v, const std::string& w) { ReadSprite(v, w, kind.sprite, problem); }},
        {"color", [&](const json& v, const std::string& w) { ReadEnum(v, w, kind.color, problem); }},
        {"itemType", [&](const json& v, const std::string& w) { ReadEnum(v, w, kind.itemType, problem); }},
        {"breakType", [&](const json& v, const std::string& w) { ReadEnum(v, w, kind.breakType, problem); }},
        {"powerUp", [&](const json& v, const std::string& w) { ReadEnum(v, w, kind.powerUp, problem); }},
        {"prefab", [&](const json& v, const std::string& w) { ReadText(v, w, kind.prefab, problem); }},
        {"applyingPrefab",
         [&](const json& v, const std::string& w) { ReadEnum(v, w, kind.applyingPrefab, problem); }},
        {"onDestroyEffect",
         [&](const json& v, const std::string& w) { ReadText(v, w, kind.onDestroyEffect, problem); }},
        {"appearBallAfterDestroyNum",
         [&](const json& v, const std::string& w) {
             ReadInt(v, w, kind.appearBallAfterDestroyNum, problem);
         }},
        {"score", [&](const json& v, const std::string& w) { ReadInt(v, w, kind.score, problem); }},
    };
    ReadObject(object, where, readers, problem);
}

// The event and ad type are read as plain numbers here, with no check against a set of known
// values.
void ReadAdItem(const json& object, const std::string& where, AdItem& item, Problem& problem) {
    const std::map<std::string, MemberReader> readers = {
        {"gameEvent", [&](const json& v, const std::string& w) { ReadInt(v, w, item.gameEvent, problem); }},
        {"adType", [&](const json& v, const std::string& w) { ReadInt(v, w, item.adType, problem); }},
        {"callsTreshold",
         [&](const json& v, const std::string& w) { ReadInt(v, w, item.callsTreshold, problem); }},
        {"calls", [&](const json& v, const std::string& w) { ReadInt(v, w, item.calls, problem); }},
    };
    ReadObject(object, where, readers, problem);
}

template <typename T, typename ReadOne>
void ReadList(const json& value, const std::string& where, std::vector<T>& out, Problem& problem,
              ReadOne readOne) {
    if (!value.is_array()) return problem.Set(where, "expected a list");
    // Elements start with their default values, which is what a key missing from an element leaves
    // in place. The list is filled apart from `out` and replaces it as a whole only when every
    // element was read; an empty JSON list therefore empties `out`.
    std::vector<T> list(value.size());
    for (size_t i = 0; i < value.size() && !problem.Any(); ++i) {
        readOne(value[i], where + "[" + std::to_string(i) + "]", list[i], problem);
    }
    if (!problem.Any()) out = std::move(list);
}

// A broken stage must lead to a kind of the table.
void CheckNextStages(const std::vector<ItemKind>& items, Problem& problem) {
    for (size_t i = 0; i < items.size(); ++i) {
        const int32_t next = items[i].appearBallAfterDestroyNum;
        // Zero and negative values name no next stage and pass. In a table of 10 kinds, 9 is the
        // highest stage accepted and 10 is reported. There is no need to leave the loop, as
        // Problem keeps the first message.
        if (next > 0 && static_cast<size_t>(next) >= items.size()) {
            problem.Set("items[" + std::to_string(i) + "].appearBallAfterDestroyNum",
                        "next stage " + std::to_string(next) + " is not in the table");
        }
    }
}

// Binds each top-level key to a field of `s` with the reader for its type. A new setting needs an
// entry here, or ReadObject refuses the asset that contains it.
void ReadSettings(const json& root, LevelEditorSettings& s, Problem& problem) {
    const std::map<std::string, MemberReader> readers = {
        {"items",
         [&](const json& v, const std::string& w) { ReadList(v, w, s.items, problem, ReadItemKind); }},
        {"CapOfLife", [&](const json& v, const std::string& w) { ReadInt(v, w, s.CapOfLife, problem); }},
        {"TotalTimeForRestLifeHours",
         [&](const json& v, const std::string& w) { ReadFloat(v, w, s.TotalTimeForRestLifeHours, problem); }},
        {"TotalTimeForRestLifeMin",
         [&](const json& v, const std::string& w) { ReadFloat(v, w, s.TotalTimeForRestLifeMin, problem); }},
        {"TotalTimeForRestLifeSec",
         [&](const json& v, const std::string& w) { ReadFloat(v, w, s.TotalTimeForRestLifeSec, problem); }},
        {"CostIfRefill",
         [&](const json& v, const std::string& w) { ReadInt(v, w, s.CostIfRefill, problem); }},
        {"FirstGems", [&](const json& v, const std::string& w) { ReadInt(v, w, s.FirstGems, problem); }},
        {"FailedCost", [&](const json& v, const std::string& w) { ReadInt(v, w, s.FailedCost, problem); }},
        {"ExtraFailedMoves",
         [&](const json& v, const std::string& w) { ReadInt(v, w, s.ExtraFailedMoves, problem); }},
        {"showPopupScores",
         [&](const json& v, const std::string& w) { ReadBool(v, w, s.showPopupScores, problem); }},
        {"adsEvents",
         [&](const json& v, const std::string& w) { ReadList(v, w, s.adsEvents, problem, ReadAdItem); }},
        {"admobRewardedUIDAndroid",
         [&](const json& v, const std::string& w) { ReadText(v, w, s.admobRewardedUIDAndroid, problem); }},
    };
    ReadObject(root, "", readers, problem);
    // Stage numbers can be checked only once the whole table is known, because a kind may lead to
    // one that stands later in the list.
    if (!problem.Any()) CheckNextStages(s.items, problem);
}

}  // namespace

std::string LevelEditorSettings::ReadJson(std::string_view text, LevelEditorSettings& out) {
    json root;
    try {
        // parse reports bad syntax by throwing; the exception is turned into the returned problem
        // text here, so callers deal with one kind of failure.
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        return std::string("not valid JSON: ") + error.what();
    }
    // Reading goes into a copy of the current settings. Keys absent from the asset thus keep their
    // current values, and a problem halfway leaves `out` untouched, because the copy is moved back
    // only after every check has passed.
    LevelEditorSettings read = out;
    Problem problem;
    ReadSettings(root, read, problem);
    if (problem.Any()) return problem.Text();
    out = std::move(read);
    return {};
}
