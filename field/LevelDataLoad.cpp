// Reading levels by number from the shipped level files.
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "field/LevelData.h"
#include "play/mainscript.h"

namespace {

// The text of level `level`, tried twice; none (with an error) when the number is not a level
// number or the file is missing.
std::optional<std::string> LevelText(int level) {
    if (level <= 0) {
        engine::LogError("Level number " + std::to_string(level) +
                         " is not a positive whole number; no level is read");
        return std::nullopt;
    }
    const std::string path = "Levels/" + std::to_string(level);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) text = engine::Resources::LoadText(path);
    if (!text) engine::LogError("Level file \"" + path + "\" is missing; the level is not read");
    return text;
}

}  // namespace

void LevelData::LoadLevel(const std::function<void(int rows, int cols)>& callback) {
    const int stored = engine::Prefs::GetInt("OpenLevel", 0);
    mainscript::currentLevel = stored == 0 ? 1 : stored;
    if (!LoadDataFromLocal(mainscript::currentLevel)) return;
    if (callback) callback(maxRows, maxCols);
}

bool LevelData::LoadDataFromLocal(int level) {
    const std::optional<std::string> text = LevelText(level);
    return text && ProcessGameDataFromString(*text);
}

bool LevelData::LoadLevel(int level) {
    const std::optional<std::string> text = LevelText(level);
    return text && ProcesDataFromString(*text);
}

LevelTargetType LevelData::GetTargetOnLevel(int level) {
    LoadLevel(level);
    return GetTarget();
}
