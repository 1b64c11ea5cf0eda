#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The pause window of the play scene. However it closes, play resumes a second later.
class MenuPause : public engine::Behaviour {
public:
    // The leave-level button, set in the scene; its press is OnClickExit.
    engine::Ref<engine::Button> btnExit;

    // During unlimited lives the player leaves at once; otherwise the leave-level confirmation opens.
    void OnClickExit();

protected:
    void Awake() override;
    void OnDisable() override;
};
