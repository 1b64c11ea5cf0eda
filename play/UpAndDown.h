#pragma once

#include "engine/core/Behaviour.h"

// Bobs its object: up to local height 0.03 and back in 0.8 s each way, without end.
class UpAndDown : public engine::Behaviour {
public:
    static constexpr float kTop = 0.03f;
    static constexpr float kSeconds = 0.8f;

protected:
    void Start() override;
};
