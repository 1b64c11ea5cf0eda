#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}  // namespace engine

// A horizontal line across the play field that can be shortened from both ends. It sits at a height
// that fits the camera's size and spans x = -8 … 8.
class RemainLine : public engine::Behaviour {
public:
    static constexpr float kHalfLength = 8.0f;

    // Draws the line shortened by half of `step` at each end.
    void UpdateLine(float step);
    // Restores the full length.
    void ResetLine() { UpdateLine(0.0f); }

protected:
    void Start() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};
