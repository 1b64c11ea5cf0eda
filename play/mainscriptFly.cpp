// The field controller's bats: a bat that lost its hold flies to an empty cell beside the bubbles
// (one cell per bat), lands there and the round goes on.
#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "field/Ball.h"
#include "field/FlyBallAnimation.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

constexpr float kBatFlightSeconds = 1.5f;
constexpr int kLastTopColumn = 10;

FlyBallAnimation* BatAnimation(const Ball& bat) {
    engine::Transform* body = bat.transform()->Find("Bat/Armature");
    return body ? body->GetComponent<FlyBallAnimation>() : nullptr;
}

bool SameColourAs(const Ball* bubble, const Ball& bat) {
    return bubble->itemKind() && bat.itemKind() &&
           LevelData::SameColor(bubble->itemKind()->color, bat.itemKind()->color);
}

}  // namespace

void mainscript::StartFlyingBall(std::function<void()> callback) {
    engine::Log("<color=#ff00ff>Fly Ball </color>" + std::to_string(flyingBalls.size()));
    std::vector<engine::Ref<Ball>> bats = flyingBalls;
    std::erase_if(bats, [](const engine::Ref<Ball>& bat) { return !bat || bat->Destroyed(); });
    for (const auto& bat : bats) {
        if (Square* cell = bat->square(); cell && cell->Busy() == bat.Get()) cell->Busy(nullptr);
    }
    auto landing = std::make_shared<std::function<void()>>(std::move(callback));
    bool anyFlies = false;
    for (const auto& bat : bats) {
        Square* target = TargetSquare(bat.Get());
        if (!target) continue;
        flyTargetSquares.emplace_back(target);
        engine::Log(engine::ToString(bat.Get()) + "  Target: " + engine::ToString(target));
        if (FlyBallAnimation* animation = BatAnimation(*bat)) animation->Fly();
        StartRoutine(BatFlight(bat, engine::Ref<Square>(target), landing));
        anyFlies = true;
    }
    flyingBalls.clear();
    flyTargetSquares.clear();
    if (!anyFlies && *landing) (*landing)();
}

// The bat keeps flying while it exists; the first flight to end hands the round on, even when its
// bat was lost on the way, so that the round never waits for a bat that is gone.
engine::Routine mainscript::BatFlight(engine::Ref<Ball> bat, engine::Ref<Square> cell,
                                      std::shared_ptr<std::function<void()>> landing) {
    co_await FlyOnto(engine::Ref<engine::GameObject>(bat->gameObject()),
                     engine::Ref<engine::GameObject>(cell->gameObject()), kBatFlightSeconds);
    if (bat && cell) LandBat(bat.Get(), cell.Get());
    if (*landing) {
        const std::function<void()> next = std::move(*landing);
        *landing = nullptr;
        next();
    }
}

void mainscript::LandBat(Ball* bat, Square* cell) {
    RemoveFlyingBall(bat);
    bat->transform()->SetPosition(cell->transform()->position());
    cell->Busy(bat);
    if (FlyBallAnimation* animation = BatAnimation(*bat)) animation->Stop();
    connectNearBallsGlobal(false);
}

// Moves `object` onto `goal` in `seconds` at an even pace, following the goal while the field moves.
// Ends early when either is gone.
engine::Routine mainscript::FlyOnto(engine::Ref<engine::GameObject> object,
                                    engine::Ref<engine::GameObject> goal, float seconds) {
    if (!object || !goal) co_return;
    const glm::vec3 from = object->transform()->position();
    const float start = engine::Time::time();
    for (float t = 0.0f; t < seconds; t = engine::Time::time() - start) {
        if (!object || !goal) co_return;
        object->transform()->SetPosition(glm::mix(from, goal->transform()->position(), t / seconds));
        co_await engine::NextFrame();
    }
    if (object && goal) object->transform()->SetPosition(goal->transform()->position());
}

Square* mainscript::TargetSquare(Ball* bat) {
    if (!bat || !creatorBall) return nullptr;
    const auto notFlying = [this](const Ball* bubble) { return !IsFlyingBall(bubble); };
    const auto ofItsColour = [this, bat](const Ball* bubble) {
        return !IsFlyingBall(bubble) && !bubble->falling && SameColourAs(bubble, *bat);
    };
    const std::vector<Ball*> visible = BallsInScreen();
    const std::vector<Ball*> all = AllBalls();
    if (Square* cell = FreeCellBeside(visible, ofItsColour)) return cell;
    if (Square* cell = FreeCellBeside(visible, notFlying)) return cell;
    if (Square* cell = FreeCellBeside(all, ofItsColour)) return cell;
    if (Square* cell = FreeCellBeside(all, notFlying)) return cell;
    if (Square* cell = FreeCellBesideChosen()) return cell;
    return TopRowCell();
}

// The first free cell, in shuffled order, around the first bubble (shuffled too) that `takes` accepts
// and that has one.
Square* mainscript::FreeCellBeside(const std::vector<Ball*>& bubbles,
                                   const std::function<bool(const Ball*)>& takes) const {
    for (Ball* bubble : RandomSort(bubbles)) {
        if (!takes(bubble) || !bubble->square()) continue;
        for (Square* cell : RandomSort(creatorBall->GetSquaresAround(bubble->square(), 1))) {
            if (FreeTarget(cell)) return cell;
        }
    }
    return nullptr;
}

Square* mainscript::FreeCellBesideChosen() const {
    for (const auto& chosen : flyTargetSquares) {
        if (!chosen) continue;
        for (Square* cell : creatorBall->GetSquaresAround(chosen.Get(), 1)) {
            if (FreeTarget(cell)) return cell;
        }
    }
    return nullptr;
}

// A random cell of the top row; when that one is taken, the first free cell of the field (there is one
// for every bat, since each bat's own cell was emptied), so that two bats never share a cell.
Square* mainscript::TopRowCell() const {
    Square* drawn = creatorBall->GetSquare(0, engine::Random::Int(0, kLastTopColumn));
    if (!drawn || FreeTarget(drawn)) return drawn;
    for (const auto& cell : creatorBall->squares) {
        if (FreeTarget(cell.Get())) return cell.Get();
    }
    return nullptr;
}

bool mainscript::FreeTarget(const Square* cell) const {
    return cell && !cell->Busy() &&
           std::find(flyTargetSquares.begin(), flyTargetSquares.end(), cell) == flyTargetSquares.end();
}
