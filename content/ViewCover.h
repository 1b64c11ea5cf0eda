#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object's picture over the main camera's whole view, whatever the window's shape: the
// picture grows evenly until it covers the view (never smaller than its own size) and stays centred
// on the camera.
class ViewCover : public engine::Behaviour {
protected:
    void LateUpdate() override;
};
