/*
 * Keeps the record of which bubble sits in a cell. Busy(ball) also informs the bubble and, on the
 * catapult slot, the controller, while destroy and the collision callback write the record
 * directly. The cell's name, read once in Awake, decides whether it acts as the catapult.
 */
#include "field/Square.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/PreLevelBoosts.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

constexpr int kCentreSortingOrder = 100;

}  // namespace

void Square::Awake() {
    boxCollider = GetComponent<engine::CircleCollider2D>();
    thisName = gameObject()->name();
}

Ball* Square::Busy() const {
    return busy_.Get();
}

glm::vec3 Square::WorldPosition() const {
    const std::uint64_t now = engine::SceneEpoch::current();
    // The flag covers the first call, when the stored count of 0 could equal the current one.
    if (!worldPositionKnown_ || worldPositionAt_ != now) {
        worldPosition_ = transform()->position();
        worldPositionAt_ = now;
        worldPositionKnown_ = true;
    }
    return worldPosition_;
}

void Square::Busy(Ball* ball) {
    if (ball) {
        if (thisName == "boxCatapult") {
            if (mainscript* controller = mainscript::Instance()) controller->lauchingBall = ball;
        }
        // New launcher bubbles carry NotSorting, so they take a slot without being given it as
        // their cell.
        if (!ball->NotSorting) {
            ball->SetOrderPrefabs();
            ball->square(this);
            if (ball->CompareTag("centerball")) {
                if (auto* renderer = ball->GetComponent<engine::SpriteRenderer>())
                    renderer->SetSortingOrder(kCentreSortingOrder);
            }
        }
    }
    // Emptying the cell changes only this record; the bubble that leaves is not told.
    busy_ = ball;
}

void Square::EnableMeshesAround() {
    creatorBall* builder = creatorBall::Instance();
    if (!builder) return;
    for (Square* cell : builder->GetSquaresAround(this, 1)) {
        if (auto* collider = cell->boxCollider.Get()) collider->SetEnabled(true);
    }
}

void Square::CheckAimBoost() {
    if (thisName != "boxCatapult" || !PreLevelBoosts::AimBoost) return;
    if (engine::GameObject* effect = aim_boost_effect.Get()) effect->SetActive(true);
}

void Square::destroy() {
    gameObject()->SetTag("Mesh");
    if (Ball* ball = Busy()) engine::Object::Destroy(ball->gameObject());
    busy_ = nullptr;
}

void Square::setColorTag(Ball* ball) {
    if (!ball) return;
    const std::string& name = ball->gameObject()->name();
    // The match is case-sensitive: "Orange" counts, "orange" does not.
    for (const char* colour : {"Orange", "Red", "Yellow"}) {
        if (name.find(colour) != std::string::npos) {
            ball->gameObject()->SetTag("Fixed");
            return;
        }
    }
}

void Square::OnCollisionStay2D(engine::Collision2D* collision) {
    // Only an empty cell takes a touching bubble, so continued contact cannot replace the
    // occupant.
    if (!collision->collider || Busy()) return;
    engine::GameObject* other = collision->collider->gameObject();
    if (other->name().find("ball") == std::string::npos) return;
    engine::Log("碰撞, self: " + thisName + "  other: " + other->name());
    // An object without a Ball leaves the cell empty.
    busy_ = other->GetComponent<Ball>();
}
