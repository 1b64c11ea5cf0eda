/*
 * Maps a level to one integer key in Prefs, with no cache of its own.
 */
#include "platform/levelmap/LevelProgressStore.h"

#include <cstdio>

#include "engine/io/Prefs.h"

std::string LevelProgressStore::Key(int32_t level) {
    // Level 7 gives "Level.007.StarsCount"; even the longest 32-bit number needs only 29 bytes
    // with the terminator.
    char key[32];
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", static_cast<int>(level));
    return key;
}

int32_t LevelProgressStore::LoadLevelStarsCount(int32_t level) const {
    return engine::Prefs::GetInt(Key(level), 0);
}

void LevelProgressStore::SaveLevelStarsCount(int32_t level, int32_t stars) {
    engine::Prefs::SetInt(Key(level), stars);
}

void LevelProgressStore::ClearLevelProgress(int32_t level) {
    engine::Prefs::DeleteKey(Key(level));
}
