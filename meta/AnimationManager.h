#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "play/GameState.h"

namespace engine {
class GameObject;
}
class InitScript;

// The shared operations of every window, bound to its buttons and to the end of its opening. Most of
// them branch on the window's own name ("MenuPlay", "PreFailedBanner", "MenuComplete", "MenuGameOver",
// "Tutorial", "PlayMain", "VideoAds"), so that one component serves them all.
class AnimationManager : public engine::Behaviour {
public:
    bool PlayOnEnable = true;

    // The end of the window's opening: the win window starts its count.
    void OnFinished();
    void PlaySoundButton();
    void Close();
    // Closes the window; some windows leave the level or move the status on as they close.
    void CloseMenu();
    void Next() { CloseMenu(); }
    // Leaves for the map behind the loading screen; a second request while it loads does nothing.
    void GoToMap();
    // Asks for the pause window; refused while a shot, a result or a banner is under way.
    void Pause();
    void ShowMenu(engine::GameObject* menu);
    void ShowLoading(engine::GameObject* loading);
    void LoseLifeAndGoMap();
    // The window's play button: start the selected level, continue a failed one for gems, or leave.
    void Play();
    void BuyLifeShop();
    void BuyLife(engine::GameObject* button);
    void RestartLevel();
    void PlayTutorial();
    // Play goes on after a watched video with 12 more moves.
    void GoOnFailed();
    void ShowAds();
    void ShowAdsWin();
    void ShowGameOver();
    void OnClickSignIn();
    void OnClickStorage();
    void ShowSettings(engine::GameObject* menuSettings);
    // The sound and music switches follow their off marker: hidden means the sound goes off.
    void SoundOff(engine::GameObject* Off);
    void MusicOff(engine::GameObject* Off);
    // Outside the play scene the game quits; in it, the player leaves for the map.
    void Quit();

    // "Level.007.StarsCount" for 7.
    static std::string GetLevelKey(int number);

#ifndef NDEBUG
    // Developer shortcuts, in debug builds only and on no button.
    void OpenAllLevels();
    void SaveLevelStarsCount(int level, int starsCount);
    void ClearData();
    void Win();
    void Lose();
#endif

protected:
    void OnEnable() override;

private:
    engine::Routine CloseRoutine();
    void ContinueForGems();
    void StartLevel();
    // The store and the play status; an error line and none when the scene has none.
    static InitScript* Store();
    static void SetStatus(GameState status);
    static GameState Status();
    static bool InPlayScene();
    // Sets the audio switch's "On" marker (the sibling of `Off`) and says whether it is now on.
    static bool FollowSwitch(engine::GameObject* Off);
};
