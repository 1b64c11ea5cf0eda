#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The pre-play window: on the map it shows the selected level's target, its stars and the three
// boosts that can be chosen before the level, locked by level; in the play scene it is the retry
// window after a game over.
class MenuPlay : public engine::Behaviour {
public:
    // Set in the scene.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::Button> btnAim;
    engine::Ref<engine::Button> btnSwitch;
    engine::Ref<engine::Button> btnMoves;
    engine::Ref<engine::Text> txtPlay;
    // Set while the opening runs; the play button waits for it.
    bool tweening = false;

    // Seconds the window shows before its stars.
    static constexpr float kOpeningSeconds = 0.5f;

    // Clears the three boosts chosen before the level.
    void DisableBoost();
    // The play button.
    void Play();
    void ShowStars();
    void CheckWin();
    void OnAnimationFinished();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One pre-level boost's lock overlay and its "Info" badges.
    struct BoostSlot {
        engine::Ref<engine::GameObject> locked;
        engine::Ref<engine::GameObject> info;
        engine::Ref<engine::GameObject> add;
        engine::Ref<engine::Button> button;
    };
    enum Slot { kAim, kSwitch, kMoves };

    engine::Routine Opening();
    // The guidance's step for the selected level, on the map.
    static void ShowGuide();
    void ShowRetryLayout();
    void ShowLevelLayout();
    void LockBoosts(int32_t level);
    static int32_t StoredStars();

    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> starsParent;
    engine::Ref<engine::GameObject> heart;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> targetDes1;
    engine::Ref<engine::GameObject> targetDes2;
    engine::Ref<engine::GameObject> mask;
    std::array<BoostSlot, 3> boosts_;
};
