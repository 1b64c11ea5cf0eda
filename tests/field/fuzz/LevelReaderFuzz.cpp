// Feeds arbitrary texts to both level readers, with the shipped kind table in force, and checks what
// every read must leave behind: a colour table of distinct playable colours under the keys 0, 1, 2 ...
// and a map written only inside its cells (the sanitizers watch the memory).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "field/KindTable.h"
#include "field/LevelData.h"
#include "field/LevelEditorSettings.h"

namespace {

LevelEditorSettings LoadShippedSettings() {
    LevelEditorSettings settings;
    std::ifstream file(SHIPPED_SETTINGS, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string problem = file ? LevelEditorSettings::ReadJson(text, settings) : "missing";
    if (!problem.empty() || settings.items.empty()) {
        std::fprintf(stderr, "cannot read %s: %s\n", SHIPPED_SETTINGS, problem.c_str());
        std::abort();
    }
    return settings;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "level reader left a broken record: %s\n", what);
    std::abort();
}

void CheckColourTable() {
    bool seen[6] = {};
    int32_t key = 0;
    for (const auto& [k, colour] : LevelData::colorsDict) {
        const auto value = static_cast<int32_t>(colour);
        Require(k == key++, "colour keys are not 0, 1, 2 ...");
        Require(value >= 1 && value <= 5, "a colour outside the five playable ones");
        Require(!seen[value], "a colour listed twice");
        seen[value] = true;
    }
}

// Every read that fails says why in exactly one error; a read that succeeds logs none.
void CheckErrors(bool read, const engine::logging::Capture& log) {
    Require(log.Count(engine::LogLevel::Error) == (read ? 0 : 1), "a read without its one error line");
}

bool FullRead(std::string_view text) {
    engine::logging::Capture log;
    const bool read = LevelData::ProcessGameDataFromString(text);
    CheckErrors(read, log);
    CheckColourTable();
    return read;
}

}  // namespace

const std::vector<ItemKind>& KindTable::Current() {
    static const LevelEditorSettings settings = LoadShippedSettings();
    return settings.items;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Above every level, so that the errors of broken inputs stay off the console.
    engine::logging::SetConsoleLevel(
        static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelData::Reset();
    FullRead(text);
    {
        engine::logging::Capture log;
        CheckErrors(LevelData::ProcesDataFromString(text), log);
        Require(LevelData::colorsDict.empty(), "the target-only read kept colours");
    }
    // A second full read over what the first one left, as when one level follows another.
    FullRead(text);
    return 0;
}
