// Reading levels by number from the shipped level files.
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "field/KindTable.h"
#include "field/LevelData.h"
#include "play/mainscript.h"

namespace {

std::string LevelPath(int level) {
    return "Levels/" + std::to_string(level);
}

// How the level's error lines name its file: Level file "Levels/6".
std::string LevelFile(int level) {
    return "Level file \"" + LevelPath(level) + "\"";
}

// The text of level `level`, tried twice; none (with an error) when the number is not a level
// number or the file is missing.
std::optional<std::string> LevelText(int level) {
    if (level <= 0) {
        engine::LogError("Level number " + std::to_string(level) +
                         " is not a positive whole number; no level is read");
        return std::nullopt;
    }
    // Anything but a plain file there (a folder, a pipe) reads as no file at all.
    const std::string path = LevelPath(level);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) text = engine::Resources::LoadText(path);
    if (!text) engine::LogError(LevelFile(level) + " is missing; the level is not read");
    return text;
}

}  // namespace

bool LevelData::LoadLevel(const std::function<void(int rows, int cols)>& callback) {
    const int stored = engine::Prefs::GetInt("OpenLevel", 0);
    mainscript::currentLevel = stored == 0 ? 1 : stored;
    if (!LoadDataFromLocal(mainscript::currentLevel)) return false;
    if (!MapHasBubbles()) {
        engine::LogError(LevelFile(mainscript::currentLevel) +
                         " has no bubble to play; the level does not start");
        return false;
    }
    if (callback) callback(maxRows, maxCols);
    return true;
}

bool LevelData::LoadDataFromLocal(int level) {
    const std::optional<std::string> text = LevelText(level);
    return text && ProcessGameDataFromString(*text, LevelFile(level));
}

bool LevelData::LoadLevel(int level) {
    const std::optional<std::string> text = LevelText(level);
    return text && ProcesDataFromString(*text, LevelFile(level));
}

bool LevelData::MapHasBubbles() {
    const size_t kinds = KindTable::Current().size();
    for (int row = 0; row < kRows; ++row) {
        const int cells = row % 2 == 1 ? kColumns - 1 : kColumns;
        for (int col = 0; col < cells; ++col) {
            const int32_t code = map[static_cast<size_t>(col + kColumns * row)];
            if (code > 0 && static_cast<size_t>(code) < kinds) return true;
        }
    }
    return false;
}

LevelTargetType LevelData::GetTargetOnLevel(int level) {
    LoadLevel(level);
    return GetTarget();
}
