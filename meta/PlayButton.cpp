/*
 * Chooses the next scene from saved progress, then swaps the button for the loading screen while
 * the asynchronous load runs.
 */
#include "meta/PlayButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "meta/ButtonSound.h"

void PlayButton::OnClickPlay() {
    const int stars = engine::Prefs::GetInt("Level.001.StarsCount", 0);
    engine::Log("Level 1 Star count: " + std::to_string(stars));
    // Either sign of earlier play is enough: stars on level 1, or the "First" key, which counts by
    // its presence whatever its value.
    if (stars != 0 || engine::Prefs::HasKey("First")) {
        ButtonSound::PlaySoundButton();
        engine::Log("Load map scene");
        engine::SceneManager::LoadSceneAsync(kMapScene);
    } else {
        engine::Prefs::SetInt("OpenLevel", 1);
        engine::Prefs::Save();
        engine::SceneManager::LoadSceneAsync(kGameScene);
        engine::Prefs::SetInt("First", 1);
    }
    if (engine::GameObject* screen = loading.Get()) screen->SetActive(true);
    gameObject()->SetActive(false);
}
