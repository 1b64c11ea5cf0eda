// A bubble that no longer hangs from the top drops out of the field under gravity.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/Ball.h"
#include "field/Falling.h"
#include "field/LevelData.h"
#include "field/Square.h"

namespace {

// Multiplies the world's gravity for a dropping bubble.
constexpr float kFallGravity = 1.2f;

}  // namespace

void Ball::StartFall() {
    // A second call would free the cell and add the Falling component again, so it returns here.
    if (falling) return;
    // Set first: from now on FeedEnergyMeter and LeavePendingTable skip this bubble.
    falling = true;
    gameObject()->SetTag("Destroy");
    SetEnabled(false);
    // Frees the cell so that it no longer holds a bubble that has left it.
    if (Square* cell = square()) cell->Busy(nullptr);
    if (isTarget) {
        const LevelTargetType targetType = LevelData::GetTarget();
        if (targetType == LevelTargetType::Top)
            engine::Resources::InstantiateTemplate("Prefabs/TargetStar", transform()->position());
        if (targetType == LevelTargetType::RescuePets) StartRoutine(FlyToTarget());
    }
    setTarget = false;
    transform()->SetParent(nullptr);
    gameObject()->SetLayer(kLayerFalling);
    // A bubble may have no body yet. The one found or added is kept in `rb`, which the flight code
    // reads too.
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    rb = body;
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(kFallGravity);
    body->SetFreezeRotation(true);
    // Adds a random whole-number sideways push to the present velocity, so bubbles dropped
    // together spread out.
    body->SetVelocity(body->velocity() + glm::vec2(static_cast<float>(engine::Random::Int(-2, 1)), 0.0f));
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(true);
    gameObject()->AddComponent<Falling>();
}
