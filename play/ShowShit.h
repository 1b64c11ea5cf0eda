#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/StaticState.h"

// A notice shown only on the first play screen after the game starts: it hides after `showTime`
// seconds there and at once on every later play screen.
class ShowShit : public engine::Behaviour {
public:
    float showTime = 5.0f;
    // True until the first play screen has shown the notice (for the rest of the run).
    static inline bool firstLaunch = true;

    void Hide();

protected:
    void Start() override;

private:
    engine::Routine HideLater();

    static inline engine::StaticReset reset_{[] { firstLaunch = true; }};
};
