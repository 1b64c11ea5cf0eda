#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

// Carries the character along the map's path: through the given points at an even speed, then
// reports the arrival.
class WaypointsMover : public engine::Behaviour {
public:
    // World units a second.
    float Speed = 6.f;

    // Walks from where the character stands through `points`; a walk under way is replaced.
    void Walk(std::vector<glm::vec3> points, std::function<void()> arrived);
};
