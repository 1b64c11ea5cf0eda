/*
 * Changes the player's progress directly: gems through the InitScript instance, stars through the
 * map's progress manager, and the key-value store as a whole.
 */
#include "meta/GUIAdmin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "meta/InitScript.h"
#include "meta/LevelsMap.h"

void GUIAdmin::AddCoins() {
    if (InitScript* store = InitScript::Instance.Get()) store->AddGems(kCoins);
}

void GUIAdmin::AllLevels() {
    const engine::GameObject* levels = engine::GameObject::Find(kLevelsObject);
    if (!levels) return;
    // Children count from 0 and levels from 1, so child 0 saves level 1.
    for (int i = 0; i < levels->transform()->childCount(); ++i) {
        LevelsMap::_mapProgressManager.SaveLevelStarsCount(i + 1, kAllLevelsStars);
        engine::Log("Stars count " + std::to_string(kAllLevelsStars) + " of level " + std::to_string(i + 1) + " saved.");
    }
}

// InitScript's static counts in memory are untouched.
void GUIAdmin::ClearAll() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}
