#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The swap button beside the launcher: while playing it swaps the launcher bubble with the waiting
// one; at any other time it only notes the status in the log.
class ButtonMy : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnSwitch;

    void OnClick();

protected:
    void Start() override;
};
