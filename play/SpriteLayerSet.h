#pragma once

#include "play/ObejctLayerSet.h"

// The same as ObejctLayerSet for the object's sprite renderer.
class SpriteLayerSet : public ObejctLayerSet {
protected:
    engine::Renderer* Target() override;
};
