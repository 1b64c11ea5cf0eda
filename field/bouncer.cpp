/*
 * Moves a bubble by tween and records where each move began and where it leads. A move into the
 * catapult ends in newBall, which marks the bubble as new and clears the moving flags. Moves by
 * bounceTo, which dropDown also uses, have no completion step, so the controller's isTweening
 * stays set until some newBall runs.
 */
#include "field/bouncer.h"

#include <glm/geometric.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "play/mainscript.h"

namespace {

constexpr float kMoveSeconds = 0.3f;
// While the win runs the launcher bubbles jump to their slots.
constexpr float kWinMoveSeconds = 0.00001f;
constexpr float kDropSearchRadius = 0.5f;
constexpr float kDropReach = 0.9f;
constexpr float kDropBelow = 0.1f;

}  // namespace

void bouncer::Start() {
    targetPrepare = transform()->position();
    engine::Camera* camera = engine::Camera::main();
    if (mainscript* controller = camera ? camera->GetComponent<mainscript>() : nullptr) {
        isPaused = controller->isPaused;
        gameOverBorder = controller->gameOverBorder;
    }
}

void bouncer::RecordMove(glm::vec3 target) {
    // Must run before the tween starts, while the transform still holds the starting position.
    tempPosition = transform()->position();
    targetPrepare = target;
    startBounce = true;
    startTime = engine::Time::time();
}

void bouncer::bounceToCatapult(glm::vec3 target) {
    tweening = true;
    RecordMove(target);
    engine::Tweens::Move(transform(), target, kMoveSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<bouncer>(this)] {
            // The bubble may be destroyed during the 0.3 seconds, so the callback holds a Ref and
            // tests it.
            if (self) self->newBall();
        });
    // Cleared at the start of the move, so the other slots need not wait for the arrival.
    Square::waitForAnim = false;
}

void bouncer::bounceTo(glm::vec3 target) {
    if (mainscript* controller = mainscript::Instance()) controller->isTweening = true;
    RecordMove(target);
    const GameState status = mainscript::CurrentStatus();
    // In any other status the goal is recorded and the controller flagged, but the bubble stays
    // put.
    if (status != GameState::Playing && status != GameState::WinProccess) return;
    const float seconds = status == GameState::Playing ? kMoveSeconds : kWinMoveSeconds;
    engine::Tweens::Move(transform(), target, seconds).SetEase(engine::Ease::Linear);
}

void bouncer::newBall() {
    mainscript* controller = mainscript::Instance();
    if (controller) controller->isTweening = false;
    tweening = false;
    if (Ball* ball = GetComponent<Ball>()) ball->newBall = true;
    Square::waitForAnim = false;
    engine::GameObject* slot = controller ? controller->boxCatapult.Get() : nullptr;
    if (Square* catapult = slot ? slot->GetComponent<Square>() : nullptr) catapult->CheckAimBoost();
}

void bouncer::dropDown() {
    const glm::vec3 own = transform()->position();
    // Takes out the row shift before comparing: x 1.5 with offset 0.5 is measured from 1.0.
    const glm::vec2 shifted(own.x - offset, own.y);
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(glm::vec2(own), kDropSearchRadius, 1 << Ball::kLayerMesh)) {
        const Square* cell = hit->GetComponent<Square>();
        if (!cell) continue;
        const glm::vec3 at = cell->transform()->position();
        // The cell must lie more than 0.1 lower: from y 5.0, a cell at 4.8 qualifies and one at
        // 4.95 does not.
        if (glm::distance(glm::vec2(at), shifted) > kDropReach || at.y + kDropBelow >= own.y) continue;
        if (cell->offset <= 0.0f)
            bounceTo({at.x, at.y, own.z});
        else
            bounceTo({own.x + cell->offset, at.y, own.z});
        // The first cell that qualifies wins; the others are not compared for distance.
        return;
    }
}
