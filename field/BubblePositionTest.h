#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A checking aid for scene layout: logs where one object lies from another and the angle between
// their positions. Nothing in play uses it.
class BubblePositionTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;

    // Logs "<from> -> <to>: offset (x, y, z), angle a" once both objects exist.
    void LogPlacement() const;

protected:
    void Start() override { LogPlacement(); }
};
