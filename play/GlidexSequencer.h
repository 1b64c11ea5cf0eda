#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GlidexAnimation;

// Plays its steps one after another: each step starts the next when it ends.
class GlidexSequencer : public engine::Behaviour {
public:
    std::vector<engine::Ref<GlidexAnimation>> sequence;

protected:
    void Start() override;
};
