#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// Leaves effects behind when its object goes: each template (by path) is made where the object was,
// marked so that a WaitForDestroyAll outlasts it. Nothing is made when the game is quitting.
class OnDestroyEvent : public engine::Behaviour {
public:
    std::vector<std::string> templates;
    bool isQuitting = false;

protected:
    void OnApplicationQuit() override;
    void OnDisable() override;
};
