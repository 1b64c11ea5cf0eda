#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A rescued pet: it drops by parachute to a random spot at the bottom of the screen and lands there.
// Its first child holds the sprite renderers; a pet landing lower and further right is drawn in front.
class Cub : public engine::Behaviour {
public:
    static constexpr float kFallSeconds = 2.1f;

    // The shadow under the landed pet, shown on landing.
    engine::Ref<engine::GameObject> shadow;
    // The parachute shown during the fall, hidden on landing.
    engine::Ref<engine::GameObject> parachute;
    // The pet's animator; it gets the trigger "idle" on landing.
    engine::Ref<engine::Animator> anim;
    // The corners of the landing box; set when the pet starts.
    std::array<glm::vec3, 2> randomPos{};
    // The landing spot drawn by the fall.
    glm::vec3 targetPos{0.f};

    // The sorting order of a pet landed at `spot`: |10 y| + 2 + 10 x, cut toward zero.
    static int SortingOrderAt(const glm::vec3& spot);

    void Landing();

protected:
    void Start() override;

private:
    engine::Routine Fall();
    void SetDepth();
};
