#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The target banner at the start of play: it shows which kind of target the level has, for 1.8 s or
// until a tap, then hands over to the boost notices, the guidance and play.
class PrePlayBanner : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 1.8f;

    // The pictures for level types 0 and 1 ("Target0", "Target1").
    engine::Ref<engine::GameObject> target0;
    engine::Ref<engine::GameObject> target1;

    // Closes the banner once (the tap and the timer both arrive; the second finds it closed).
    void HideWin();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine HideLater();
    static void StartPlay();
    static void ShowTargetPanel(int levelType);
};
