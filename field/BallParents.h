#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The three parents a bubble moves between: the placed bubbles, the falling ones and the ones being
// destroyed.
class BallParents {
public:
    BallParents(engine::Transform* ballParent, engine::Transform* fallingParent,
                engine::Transform* destroyingParent)
        : tfBallParent(ballParent), tfFallingParent(fallingParent), tfDestroyingParent(destroyingParent) {}

    // Kept for the callers that group bubbles through this record; the grouping itself lives with the
    // bubbles, so this leaves `list` as it is.
    void GetSameColorBalls(engine::GameObject* /*firstBall*/,
                           std::vector<engine::GameObject*>& /*list*/) const {}

    engine::Ref<engine::Transform> tfBallParent;
    engine::Ref<engine::Transform> tfFallingParent;
    engine::Ref<engine::Transform> tfDestroyingParent;
};
