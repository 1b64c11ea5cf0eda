/*
 * Drops a pet from where it was placed to a random landing spot, then swaps its parachute for a
 * shadow. Start sets the landing box before it starts Fall, which draws the spot, sets the sprite
 * order from it, moves the pet once per physics step and finally calls Landing.
 */
#include "field/Cub.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "play/SoundBase.h"

int Cub::SortingOrderAt(const glm::vec3& spot) {
    // At (2, -3) this gives 30 + 2 + 20 = 52 and at (1, -3) it gives 42, so the pet further right
    // is in front.
    return static_cast<int>(std::abs(10.f * spot.y) + 2.f + 10.f * spot.x);
}

void Cub::Start() {
    SoundBase::Play(&SoundBase::pops);
    SoundBase::PlayRandom(&SoundBase::baby);
    randomPos = {glm::vec3(0.9f, -3.5f, 0.f), glm::vec3(3.08f, -2.7f, 0.f)};
    StartRoutine(Fall());
}

engine::Routine Cub::Fall() {
    const float start = engine::Time::time();
    const glm::vec3 from = transform()->position();
    targetPos = {engine::Random::Float(randomPos[0].x, randomPos[1].x),
                 engine::Random::Float(randomPos[0].y, randomPos[1].y), 0.f};
    // Must follow the draw of targetPos, from which the order is worked out.
    SetDepth();
    float fraction = 0.f;
    while (fraction < 1.f) {
        fraction = (engine::Time::time() - start) / kFallSeconds;
        // The last step can carry the fraction past 1; the clamp stops the pet at the spot.
        const float t = std::clamp(fraction, 0.f, 1.f);
        transform()->SetPosition(from + (targetPos - from) * t);
        co_await engine::NextFixedStep();
    }
    Landing();
}

// Every child of the first child draws at the depth of the landing spot.
void Cub::SetDepth() {
    if (transform()->childCount() == 0) return;
    const int order = SortingOrderAt(targetPos);
    engine::Transform* body = transform()->GetChild(0);
    for (int i = 0; i < body->childCount(); ++i) {
        if (auto* renderer = body->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>())
            renderer->SetSortingOrder(order);
    }
}

void Cub::Landing() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("idle");
    if (shadow) shadow->SetActive(true);
    if (parachute) parachute->SetActive(false);
    transform()->SetPosition(targetPos);
    transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}
