/*
 * Fetches the settings text from the resources and passes it to ReadJson, turning either failure
 * into one logged error and a false result.
 */
#include "field/LevelEditorSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {
constexpr std::string_view kAssetPath = "LevelEditorBase";
constexpr std::string_view kAssetFile = "LevelEditorBase.json";
}  // namespace

bool LevelEditorSettings::LoadFromAsset() {
    const std::optional<std::string> text = engine::Resources::LoadText(kAssetPath);
    if (!text) {
        engine::LogError(std::string(kAssetFile) + " is missing; the built-in settings stay in force");
        return false;
    }
    // An empty string means success. ReadJson changes this object only then, so a failed load
    // needs no undoing here.
    const std::string problem = ReadJson(*text, *this);
    if (!problem.empty()) {
        engine::LogError(std::string(kAssetFile) + " is malformed (" + problem +
                         "); the built-in settings stay in force");
        return false;
    }
    return true;
}

std::vector<std::string> LevelEditorSettings::GetItemsName() const {
    std::vector<std::string> names;
    names.reserve(items.size());
    // Kinds without a sprite are not skipped, so that an index in the result is also the index in
    // `items`.
    for (const ItemKind& kind : items)
        names.push_back(kind.sprite.name);
    return names;
}
