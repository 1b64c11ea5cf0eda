#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Renderer;
}

// Moves its object's drawing to sorting layer `Layer`, order `Order`, `delay` seconds after it starts.
class ObejctLayerSet : public engine::Behaviour {
public:
    std::string Layer;
    int32_t Order = 0;
    float delay = 0.f;

protected:
    void Start() override;
    // The renderer it sets: the object's first.
    virtual engine::Renderer* Target();

private:
    engine::Routine SetLater();
};
