// The field controller's area effects: the blast that takes every bubble within a few cells.
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/WaitForDestroyComponent.h"
#include "play/mainscript.h"

namespace {

constexpr float kNearCells = 0.9f;
constexpr float kBeforeBlast = 0.01f;

bool IsStone(const Ball* ball) {
    return ball && ball->itemKind() && ball->itemKind()->color == BallColor::Unbreakable;
}

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

// The breakable bubble held by the cell, or none.
Ball* BreakableIn(const Square* cell) {
    Ball* held = cell ? cell->Busy() : nullptr;
    return held && !IsStone(held) ? held : nullptr;
}

// Where a cell lies from the blast's centre: the centre's own cell, touching it, or farther out.
enum class Ring { Own, Near, Far };

Ring RingOf(const Square& cell, glm::vec2 centre) {
    const float apart = glm::distance(glm::vec2(cell.transform()->position()), centre);
    if (apart <= 0.0f) return Ring::Own;
    return apart <= kNearCells ? Ring::Near : Ring::Far;
}

}  // namespace

void mainscript::DestroyAround(Ball* ball, int radius, std::function<void()> callback, bool byPower) {
    StartRoutine(DestroyAroundCor(engine::Ref<Ball>(ball), radius, std::move(callback), byPower));
}

engine::Routine mainscript::DestroyAroundCor(engine::Ref<Ball> ball, int radius,
                                             std::function<void()> callback, bool byPower) {
    const ::creatorBall* builder = creatorBall.Get();
    Square* own = ball ? ball->square() : nullptr;
    if (!builder || !own) {
        Run(callback);
        co_return;
    }
    std::vector<engine::Ref<Square>> around;
    for (Square* cell : builder->GetSquaresAround(own, radius))
        around.emplace_back(cell);
    byPower = byPower || ball->PowerUp() == PowerUpKind::FIRE;
    const glm::vec2 centre(ball->transform()->position());
    std::vector<engine::Ref<Ball>> blast;
    if (Ball* held = BreakableIn(own)) {
        held->HideBallAndPrefabs();
        held->gameObject()->AddComponent<WaitForDestroyComponent>();
        blast.emplace_back(held);
    }
    co_await engine::NextFrame();
    for (const Ring pass : {Ring::Near, Ring::Far}) {
        for (const auto& cell : around) {
            Ball* held = BreakableIn(cell.Get());
            if (!held || RingOf(*cell, centre) != pass) continue;
            held->HideBallAndPrefabs();
            blast.emplace_back(held);
        }
    }
    AbouteToDestroy(blast, byPower);
    co_await engine::WaitSeconds(kBeforeBlast);
    co_await DestroyCor(std::move(blast), byPower, std::move(callback));
}
