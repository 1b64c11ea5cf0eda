// The field controller's hanging check: bubbles that no longer hang from the top fall (bats wait to
// fly instead), and the grid cells are bound again to the bubbles sitting on them.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "field/Ball.h"
#include "field/BallOverlapIndex.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

// A bubble with this many neighbours or more is surrounded: the check never starts from it.
constexpr size_t kMostNeighboursToStartFrom = 6;
constexpr float kCellProbeRadius = 0.1f;
constexpr float kCellBindDistance = 0.3f;
constexpr size_t kIndexedFrom = 64;
constexpr float kAfterBinding = 0.001f;

bool IsBat(const Ball& ball) {
    return ball.itemKind() && ball.itemKind()->itemType == BallItemType::FlyBall;
}

bool IsWheelCentre(const Ball& ball) {
    return ball.gameObject()->CompareTag("centerball");
}

std::vector<engine::Ref<Ball>> FieldBubbles(engine::GameObject* parent) {
    std::vector<engine::Ref<Ball>> bubbles;
    if (!parent) return bubbles;
    engine::Transform* children = parent->transform();
    bubbles.reserve(static_cast<size_t>(children->childCount()));
    for (int i = 0; i < children->childCount(); ++i)
        bubbles.emplace_back(children->GetChild(i)->gameObject()->GetComponent<Ball>());
    return bubbles;
}

}  // namespace

bool mainscript::findInArray(const std::vector<engine::Ref<Ball>>& balls, const Ball* ball) {
    return ball && std::find(balls.begin(), balls.end(), ball) != balls.end();
}

void mainscript::CheckFallBalls() {
    arraycounter = 0;
    controlArray.clear();
    const std::vector<engine::Ref<Ball>> field = FieldBubbles(ballsParent.Get());
    // The centre of a turning field is its axle: it never falls, and whatever is linked to it hangs from
    // it (as from the top), wherever the wheel has turned or moved. Marking it as already hanging does both.
    for (const auto& ref : field) {
        if (ref && IsWheelCentre(*ref)) controlArray.emplace_back(ref);
    }
    // The bubbles that fell stay in the walk's list: later walks pass them by as already visited.
    std::vector<engine::Ref<Ball>> dropped;
    Ball::HangingWalk walk = Ball::StartHangingWalk(*this, dropped);
    for (const auto& ref : field) {
        Ball* ball = ref.Get();
        if (!ball || walk.hanging.contains(ball) || ball->nearBalls.size() > kMostNeighboursToStartFrom ||
            ball->falling || ball->enabled())
            continue;
        ball->checkNearestBall(walk);
        if (dropped.empty()) continue;
        FallBalls(dropped);
        FallingBalls(dropped);
        for (size_t i = dropped.size(); i-- > 0;) {
            Ball* member = dropped[i].Get();
            if (!member || !IsBat(*member)) continue;
            AddFlyingBall(member);
            walk.seen.erase(dropped[i]);
            dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    StartRoutine(getBallsForMesh());
    dropingDown = false;
}

void mainscript::FallBalls(const std::vector<engine::Ref<Ball>>& balls) {
    bounceCounter = 0;
    int32_t order = 0;
    for (const auto& ref : balls) {
        Ball* ball = ref.Get();
        if (!ball || IsBat(*ball)) continue;
        if (!findInArray(destroyingBalls, ball)) destroyingBalls.emplace_back(ball);
        if (ball->Destroyed()) continue;
        ball->scoreCombo = ++order;
        ball->StartFall();
    }
}

void mainscript::FallingBalls(const std::vector<engine::Ref<Ball>>& balls) {
    for (const auto& ref : balls) {
        Ball* ball = ref.Get();
        if (ball && !IsBat(*ball) && !ball->Destroyed() && !findInArray(fallingBalls, ball))
            fallingBalls.emplace_back(ball);
    }
    for (const auto& ref : balls) {
        Ball* ball = ref.Get();
        if (!ball || IsBat(*ball)) continue;
        if (engine::GameObject* parent = fallingBallParent.Get())
            ball->transform()->SetParent(parent->transform());
        if (EnegyBall* meter = EnegyBall::instance.Get()) meter->OnDestroyBalls(nullptr, false);
    }
}

engine::Routine mainscript::getBallsForMesh() {
    std::vector<Square*> freeCells;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Mesh")) {
        Square* cell = object->GetComponent<Square>();
        if (cell && !cell->Busy()) freeCells.push_back(cell);
    }
    // Many free cells are answered quicker by an index of the field's bubbles than by the physics.
    if (freeCells.size() >= kIndexedFrom) BallOverlapIndex::Refresh();
    std::vector<BallOverlapIndex::Hit> found;
    for (Square* cell : freeCells) {
        const glm::vec2 at(cell->transform()->position());
        BallOverlapIndex::OverlapCircleAll(at, kCellProbeRadius, found);
        for (const BallOverlapIndex::Hit& hit : found) {
            if (cell->Busy()) break;
            if (glm::distance(glm::vec2(hit.collider->transform()->position()), at) >= kCellBindDistance)
                continue;
            Ball* ball = hit.ball;
            if (!ball) continue;
            cell->Busy(ball);
            if (auto* companion = ball->GetComponent<bouncer>()) companion->offset = cell->offset;
        }
    }
    co_await engine::WaitSeconds(kAfterBinding);
}

engine::Routine mainscript::SettleField() {
    CheckFallBalls();
    if (::creatorBall* builder = creatorBall.Get()) co_await builder->MoveUpDownCor(true, {}, {});
    CheckFallBalls();
}
