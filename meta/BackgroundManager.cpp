/*
 * Finds the player's section from the open level, paints it and its neighbours, then fills in the
 * rest frame by frame so that the picture loads are spread out. Section numbers start at 1 and
 * renderer positions at 0, so position p shows section p + 1.
 */
#include "meta/BackgroundManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/LevelsMap.h"

int32_t BackgroundManager::MapIndex(int32_t level) {
    // The comparison is strict: level 10 gives 1, level 11 gives 2, and 411 or more falls through
    // to 1.
    for (size_t i = 0; i < levelBackground.size(); ++i)
        if (levelBackground[i] > level) return static_cast<int32_t>(i) + 1;
    return 1;
}

std::shared_ptr<engine::Sprite> BackgroundManager::GetMapSprite(int32_t section) {
    int32_t n = section % kSectionPictures;
    // Multiples of seven leave 0, which becomes 7: section 7 uses map_07 and section 8 map_01.
    if (n <= 0) n += kSectionPictures;
    return engine::Resources::LoadSprite("Background/map_0" + std::to_string(n));
}

void BackgroundManager::Start() {
    StartRoutine(LoadMaps());
}

void BackgroundManager::SetSection(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(mapSprites.size())) return;
    if (engine::SpriteRenderer* renderer = mapSprites[static_cast<size_t>(position)].Get())
        renderer->SetSprite(GetMapSprite(position + 1));
}

engine::Routine BackgroundManager::LoadMaps() {
    LevelsMap* map = LevelsMap::_instance.Get();
    const int32_t level = engine::Prefs::GetInt("OpenLevel", map ? map->CurrentLevel() : 0);
    const int32_t m = MapIndex(level);
    engine::Log(std::to_string(level) + ", map index: " + std::to_string(m));
    SetSection(m - 1);
    if (m > 1) SetSection(m - 2);
    if (m < static_cast<int32_t>(mapSprites.size())) SetSection(m);
    co_await engine::WaitSeconds(kFirstSectionsSeconds);
    for (int32_t i = 0; i < static_cast<int32_t>(mapSprites.size()); ++i) {
        // These three were painted before the wait; skipping them avoids loading them again and
        // spending a frame on each.
        if (i == m - 2 || i == m - 1 || i == m) continue;
        co_await LoadOtherMap(i);
    }
}

engine::Routine BackgroundManager::LoadOtherMap(int32_t position) {
    SetSection(position);
    co_await engine::NextFrame();
}
