#pragma once

#include "engine/core/Behaviour.h"

// An effect that plays its particles afresh each time it shows and hides itself `delay` seconds
// later; showing it again restarts the wait.
class DelayHide : public engine::Behaviour {
public:
    float delay = 2.0f;

    void Hide();

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};
