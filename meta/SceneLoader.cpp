/*
 * Lets through the three scene names that IsGameScene knows and logs an error for any other. Load
 * and LoadAsync both check first, so a refused name does not reach the scene manager.
 */
#include "meta/SceneLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

bool Allowed(std::string_view name) {
    if (SceneLoader::IsGameScene(name)) return true;
    engine::LogError("The game loads no scene named \"" + std::string(name) + "\"");
    return false;
}

}  // namespace

bool SceneLoader::IsGameScene(std::string_view name) {
    return name == kFirstScene || name == kMap || name == kGame;
}

bool SceneLoader::LoadAsync(std::string_view name) {
    // True means that a load operation was returned, not that the scene is already there.
    return Allowed(name) && engine::SceneManager::LoadSceneAsync(name) != nullptr;
}

bool SceneLoader::Load(std::string_view name) {
    if (!Allowed(name)) return false;
    engine::SceneManager::LoadScene(name);
    return true;
}
