// The shot bubble's step once it has snapped, and the power-ups a bubble runs when it goes.
#include <algorithm>
#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/SoundBase.h"
#include "play/WaitForDestroyComponent.h"
#include "play/mainscript.h"

namespace {

constexpr float kBreakableReach = 1.0f;
constexpr float kExtraMoves = 3.0f;
constexpr int kBlastRadius = 2;

bool IsType(const Ball* ball, BallItemType type) {
    return ball && ball->itemKind() && ball->itemKind()->itemType == type;
}

// The bubble's neighbours that carry a power-up of their own, in list order.
std::vector<Ball*> PowerNeighbours(const Ball& shot) {
    // Gathered into a list of its own, because running a power-up may change nearBalls while the
    // caller loops.
    std::vector<Ball*> found;
    for (const auto& ref : shot.nearBalls) {
        Ball* near = ref.Get();
        if (near && near != &shot && near->PowerUpStillToGo()) found.push_back(near);
    }
    return found;
}

// The power-ups after which the shot bubble that set them off goes too.
bool TakesTheShotAlong(PowerUpKind power) {
    // The fire and energy bomb powers are not listed; they destroy through DestroyAround, which
    // covers the cells around them.
    return power == PowerUpKind::GROW || power == PowerUpKind::WATER || power == PowerUpKind::MOVES ||
           power == PowerUpKind::SPIRITE;
}

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// Settles a landed shot: colour matches or the lightning line first, then power-ups, then
// breakable neighbours, then the sound. anyDestroy is cleared at the start because these steps set
// it and the choice of sound reads it.
void Ball::AfterStopBall() {
    anyDestroy = false;
    mainscript* controller = mainscript::Instance();
    const Ball* aimed = controller ? controller->targetBall.Get() : nullptr;
    // IsType is false for null, so inside this branch the controller is known to exist. A
    // swallowed shot skips matching and power-ups, yet still reaches FinishShot.
    if (IsType(aimed, BallItemType::BlackHole)) {
        SoundBase::Play(&SoundBase::black_hole);
        controller->NewRound();
        engine::Object::Destroy(gameObject());
    } else {
        // Lightning comes before the other boosts and replaces colour matching. The loose bubbles
        // are looked for in the callback, and the Ref covers a controller that has gone by then.
        if (lightningBoost) {
            anyDestroy = true;
            if (controller)
                controller->DestroyLine(this, true, [owner = engine::Ref<mainscript>(controller)] {
                    if (owner) owner->SeekAloneBalls();
                });
        } else if (!growBoost && !magicBoost && !fireBoost && PowerUp() != PowerUpKind::EnegyBomb) {
            DestroyMatchColors();
        }
        // Has to follow the matching: checkNearestColor holds back the new round when a
        // neighbour's power is still to go, and running that power marks it as executed.
        ExecutPowerupsAround();
        if (IsType(this, BallItemType::Simple)) CheckNearBreakable();
        // Hitting an unbreakable bubble gives the stone sound even if something was destroyed; the
        // plain stop sound is left for landings that destroyed nothing.
        if (aimed && aimed->itemKind() && aimed->itemKind()->color == BallColor::Unbreakable)
            SoundBase::Play(&SoundBase::stone);
        else if (!anyDestroy)
            SoundBase::Play(&SoundBase::ballStop);
    }
    FinishShot();
}

void Ball::FinishShot() {
    mainscript* controller = mainscript::Instance();
    // A shot without a valid slot number leaves the line as it is.
    if (controller && num >= 0 && static_cast<size_t>(num) < controller->BallOnLine.size())
        controller->BallOnLine[static_cast<size_t>(num)] = nullptr;
    // WaterLineCell tests newBall, so it is cleared after the power-up step and not before.
    newBall = false;
    if (controller) controller->ballFlying = false;
}

void Ball::DestroyMatchColors() {
    // The empty callback is allowed: checkNearestColor tests it before calling.
    checkNearestColor({});
    if (mainscript* controller = mainscript::Instance()) controller->checkBall = nullptr;
}

// Runs the shot's own power first and the neighbours' powers in its callback. A plain shot without
// a power gets there at once, through the NONE case. The lambda holds a Ref because the shot may
// be gone when a delayed power calls back.
void Ball::ExecutPowerupsAround() {
    ExecutePowerup([self = engine::Ref<Ball>(this)] {
        Ball* shot = self.Get();
        if (!shot || !IsType(shot, BallItemType::Simple)) return;
        const std::vector<Ball*> neighbours = PowerNeighbours(*shot);
        if (!neighbours.empty()) shot->anyDestroy = true;
        for (Ball* near : neighbours) {
            const engine::Ref<Ball> keep(near);
            near->gameObject()->AddComponent<WaitForDestroyComponent>();
            // Read before the power runs, since running it may destroy the neighbour.
            const PowerUpKind power = near->PowerUp();
            near->ExecutePowerup({});
            // Asked again for each neighbour, because an earlier power may already have removed
            // the shot.
            if (self && TakesTheShotAlong(power)) shot->DestroyShotBubble(false);
        }
    });
}

void Ball::DestroyShotBubble(bool byPower) {
    // The controller is told while the bubble is still whole; destroy comes after.
    if (mainscript* controller = mainscript::Instance()) controller->AbouteToDestroy(this, byPower);
    destroy(byPower);
}

void Ball::CheckNearBreakable() {
    const glm::vec2 here(transform()->position());
    std::vector<Ball*> seen;
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(here, kBreakableReach, 1 << kLayerFieldBall)) {
        Ball* near = collider->GetComponent<Ball>();
        // A bubble with more than one collider would turn up repeatedly; opening it twice in one
        // landing would break two stages.
        if (!near || std::find(seen.begin(), seen.end(), near) != seen.end()) continue;
        seen.push_back(near);
        if (!IsType(near, BallItemType::Breakable)) continue;
        // The overlap also takes bubbles whose edge touches the circle: one of radius 0.3 at 1.2
        // is found, but its centre is too far away.
        if (glm::distance(glm::vec2(near->transform()->position()), here) > kBreakableReach) continue;
        const bool iced = near->itemKind()->breakType == BreakType::Ice;
        const bool sameColour = itemKind() && near->itemKind()->color == itemKind()->color;
        // Ice opens for a shot of its own colour without magicBoost; other covers open for any
        // shot that gets here. A red shot opens red ice and leaves blue ice closed.
        if (!iced || (sameColour && !magicBoost)) near->OpenBreakableBall();
    }
    // A colour-boosted shot is used up here whether or not it opened anything.
    if (colorBoost) DestroyShotBubble(true);
}

// Shared test of the miss handling in checkNearestColor and of PowerNeighbours, so both agree on
// which neighbours still act.
bool Ball::PowerUpStillToGo() const {
    return IsType(this, BallItemType::Extra) && !Destroyed() && !executed;
}

void Ball::ExecutePowerup(std::function<void()> callback) {
    // A spent bubble, or one without a cell, still runs the callback, so the steps chained to it
    // are not lost.
    if (executed || !square()) {
        Run(callback);
        return;
    }
    // Set before the power runs: a chain that comes back to this bubble then finds it spent and
    // does not start it again.
    executed = true;
    RunPowerUp(PowerUp(), std::move(callback));
}

void Ball::RunPowerUp(PowerUpKind power, std::function<void()> callback) {
    mainscript* controller = mainscript::Instance();
    switch (power) {
        case PowerUpKind::FIRE:
            SoundBase::Play(&SoundBase::fireBoost);
            DestroyPrefabs();
            if (controller) controller->ShowBombEffect(transform()->position());
            RunAreaPowerUp(std::move(callback));
            return;
        case PowerUpKind::EnegyBomb:
            SoundBase::Play(&SoundBase::fireBoost);
            DestroyPrefabs();
            // Counted from the last child down, so removing one does not shift the indices still
            // to come.
            for (int i = transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(transform()->GetChild(i)->gameObject());
            if (EnegyBall* meter = EnegyBall::instance.Get()) meter->ShowExplosion(transform()->position());
            RunAreaPowerUp(std::move(callback));
            return;
        case PowerUpKind::GROW:
            if (controller)
                controller->GrowEffectPub(this, std::move(callback));
            else
                Run(callback);
            return;
        case PowerUpKind::WATER:
            RunWaterPowerUp(std::move(callback));
            return;
        case PowerUpKind::MOVES:
            RunMovesPowerUp(std::move(callback));
            return;
        case PowerUpKind::SPIRITE: {
            // The bubble is only hidden for now; its object is removed in the completion, after
            // the callback has run.
            if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
            auto completion = [self = engine::Ref<Ball>(this), callback = std::move(callback)] {
                Run(callback);
                if (Ball* ball = self.Get()) {
                    // Leaves the pending table before the object is destroyed, and only if the Ref
                    // still finds the bubble.
                    ball->LeavePendingTable();
                    engine::Object::Destroy(ball->gameObject());
                }
            };
            if (controller) {
                controller->SpiriteEffectPub(this, std::move(completion));
            } else {
                completion();
            }
            return;
        }
        case PowerUpKind::NONE:
        case PowerUpKind::TRIPLE:
            // Without a callback nothing happens here, not even the removal of a grow or magic
            // shot. With one, the callback goes first, so neighbouring powers run before that shot
            // is destroyed.
            if (!callback) return;
            callback();
            if (growBoost || magicBoost) DestroyShotBubble(true);
            return;
    }
}

// The blast of a fire or energy bomb bubble: the controller destroys every bubble within two cells
// by power; the bubble itself goes first, so its round ends with that destruction.
void Ball::RunAreaPowerUp(std::function<void()> callback) {
    mainscript* controller = mainscript::Instance();
    if (!controller) {
        Run(callback);
        return;
    }
    controller->DestroyAround(this, kBlastRadius, std::move(callback), true);
}

void Ball::RunWaterPowerUp(std::function<void()> callback) {
    mainscript* controller = mainscript::Instance();
    // The bubble launched last does not clear a line by its own water power, but its callback
    // still gives the neighbours their turn.
    if (controller && controller->latestLaunchedBall == this) {
        Run(callback);
        engine::Log("发射的球不能重复触发闪电效果");
        return;
    }
    if (controller) controller->DestroyLine(WaterLineCell());
    Run(callback);
}

// The cell whose row the water clears: the nearest occupied cell of the row above, or the row's
// neighbours; a bubble that was not shot, or that sits in the top row, clears its own row.
Square* Ball::WaterLineCell() const {
    Square* own = square();
    const creatorBall* builder = creatorBall::Instance();
    // Also returns null when the bubble has no cell, so the caller's line cell can be null.
    if (!own || !builder || !newBall || own->row == 0) return own;
    const int row = own->row;
    const int col = own->col;
    auto empty = [](const Square* cell) { return !cell || !cell->Busy(); };
    // For a bubble at row 4, column 3, the first try is (3, 3). If that cell does not exist, (3,
    // 2) is taken; if it exists but is empty, (3, 4).
    Square* choice = builder->GetSquare(row - 1, col);
    if (!choice) {
        choice = builder->GetSquare(row - 1, col - 1);
    } else if (empty(choice)) {
        choice = builder->GetSquare(row - 1, col + 1);
    }
    const std::array<std::pair<int, int>, 4> fallbacks{
        {{row - 1, col + 2}, {row - 1, col - 2}, {row, col + 1}, {row, col - 1}}};
    // Continues the example with (3, 5), (3, 1), (4, 4) and (4, 2), moving on while the choice is
    // missing or empty. An occupied choice is kept to the end; if none is found, the last cell
    // tried is returned as it is.
    for (const auto& [r, c] : fallbacks) {
        if (empty(choice)) choice = builder->GetSquare(r, c);
    }
    return choice;
}

void Ball::RunMovesPowerUp(std::function<void()> callback) {
    // The callback comes first, while the bubble has not yet been handed over for destruction.
    Run(callback);
    engine::Object::Destroy(gameObject());
    // With 7 left, the limit becomes 10.
    LevelData::LimitAmount(LevelData::LimitAmount() + kExtraMoves);
    SoundBase::Play(&SoundBase::extraMove);
    if (const ItemKind* kind = itemKind())
        engine::Resources::InstantiateTemplate(kind->onDestroyEffect, transform()->position(),
                                               transform()->rotation());
}
