#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// The settings button remembers where it stands when it starts.
class SettingButton : public engine::Behaviour {
public:
    bool positionResetted = false;
    glm::vec3 originPos{0.f};

protected:
    void Start() override;
};
