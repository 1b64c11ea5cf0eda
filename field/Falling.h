#pragma once

#include "engine/core/Behaviour.h"

// The last stage of a falling bubble: once it has dropped below the field it is handed to the field
// controller, which steers it into the pot; from then on it moves by tween, without a body, upright.
class Falling : public engine::Behaviour {
public:
    // Below this height the bubble leaves physics for the pot.
    static constexpr float kHandOverHeight = -3.5f;

protected:
    void Update() override;

private:
    void HandOver();

    bool handedOver_ = false;
};
