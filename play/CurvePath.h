#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
}

// A smooth path through the positions of its nodes, for whatever follows it.
class CurvePath : public engine::Behaviour {
public:
    static inline engine::Ref<CurvePath> instance;

    std::vector<engine::Ref<engine::GameObject>> nodes;
    std::vector<glm::vec3> positions;

    // The point at `fraction` (0 to 1) of the smooth path through the positions.
    glm::vec3 GetPosition(float fraction) const;

protected:
    void Start() override;

private:
    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
