// The field controller's area effects: the blast that takes every bubble within a few cells, the row
// clears (a row as one group, or the water wave along it) and the grow bubble's leaf column.
#include <algorithm>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/SoundBase.h"
#include "play/WaitForDestroyComponent.h"
#include "play/mainscript.h"

namespace {

// Compared with the distance between a cell and the blast's centre in scene positions, not in
// columns or rows; a cell exactly 0.9 away still counts as near.
constexpr float kNearCells = 0.9f;
constexpr float kBeforeBlast = 0.01f;
constexpr float kLineReach = 10.0f;
// Counted in grid columns, unlike `kLineReach`, which is a length in the scene.
constexpr int kRowReach = 10;
constexpr float kBeforeWave = 0.02f;
constexpr float kWaveShown = 0.8f;
// Counts the row the column starts in, so the topmost row is four above it.
constexpr int kLeafRows = 5;
constexpr int32_t kLeafFirstScore = 2;
constexpr float kLeafGrowing = 1.2f;
constexpr glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// A null bubble, or one without an item kind, is not a stone.
bool IsStone(const Ball* ball) {
    return ball && ball->itemKind() && ball->itemKind()->color == BallColor::Unbreakable;
}

// Calling an empty `std::function` throws, so callers that pass no callback depend on this test.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

// The breakable bubble held by the cell, or none.
Ball* BreakableIn(const Square* cell) {
    // A null cell, an empty cell and a stone all give null, so the loops below need a single test
    // to skip them.
    Ball* held = cell ? cell->Busy() : nullptr;
    return held && !IsStone(held) ? held : nullptr;
}

// Where a cell lies from the blast's centre: the centre's own cell, touching it, or farther out.
enum class Ring { Own, Near, Far };

Ring RingOf(const Square& cell, glm::vec2 centre) {
    const float apart = glm::distance(glm::vec2(cell.transform()->position()), centre);
    // Own needs a distance of exactly zero; a distance of 0.5 gives Near and 0.95 gives Far.
    if (apart <= 0.0f) return Ring::Own;
    return apart <= kNearCells ? Ring::Near : Ring::Far;
}

// The bubble must not be null; only its item kind is tested.
bool IsIceCovered(const Ball* ball) {
    return ball->itemKind() && ball->itemKind()->breakType == BreakType::Ice;
}

void Remove(engine::GameObject* effect) {
    if (effect) engine::Object::Destroy(effect);
}

}  // namespace

void mainscript::DestroyAround(Ball* ball, int radius, std::function<void()> callback, bool byPower) {
    StartRoutine(DestroyAroundCor(engine::Ref<Ball>(ball), radius, std::move(callback), byPower));
}

engine::Routine mainscript::DestroyAroundCor(engine::Ref<Ball> ball, int radius,
                                             std::function<void()> callback, bool byPower) {
    const ::creatorBall* builder = creatorBall.Get();
    Square* own = ball ? ball->square() : nullptr;
    // Without a builder or a cell there is nothing to blast, but the callback still runs so that
    // whatever waits on it can go on.
    if (!builder || !own) {
        Run(callback);
        co_return;
    }
    // Held as references because the list is used again after the frame's wait below.
    std::vector<engine::Ref<Square>> around;
    for (Square* cell : builder->GetSquaresAround(own, radius))
        around.emplace_back(cell);
    // The power-up and the position are read before the first wait, so the later steps need
    // nothing more from the centre bubble.
    byPower = byPower || ball->PowerUp() == PowerUpKind::FIRE;
    const glm::vec2 centre(ball->transform()->position());
    std::vector<engine::Ref<Ball>> blast;
    // The centre goes into the list first and is hidden one frame ahead of its surroundings.
    if (Ball* held = BreakableIn(own)) {
        held->HideBallAndPrefabs();
        held->gameObject()->AddComponent<WaitForDestroyComponent>();
        blast.emplace_back(held);
    }
    co_await engine::NextFrame();
    // Two passes over the same cells put the near ring ahead of the farther cells, whatever order
    // the builder returned them in. The cell classed as Own matches neither pass, as its bubble
    // was handled above.
    for (const Ring pass : {Ring::Near, Ring::Far}) {
        for (const auto& cell : around) {
            Ball* held = BreakableIn(cell.Get());
            if (!held || RingOf(*cell, centre) != pass) continue;
            held->HideBallAndPrefabs();
            blast.emplace_back(held);
        }
    }
    // The whole group is entered before the first of it is destroyed.
    AbouteToDestroy(blast, byPower);
    co_await engine::WaitSeconds(kBeforeBlast);
    co_await DestroyCor(std::move(blast), byPower, std::move(callback));
}

std::vector<engine::Ref<Ball>> mainscript::GetLine(Ball* ball) const {
    std::vector<engine::Ref<Ball>> line;
    if (!ball) return line;
    // Added without a hit test, so the bubble leads the list even if the line misses it; the
    // search below then keeps its own collider from adding it again.
    line.emplace_back(ball);
    const glm::vec2 at(ball->transform()->position());
    const glm::vec2 reach(kLineReach, 0.0f);
    for (const auto& hit :
         engine::Physics2D::LinecastAll(at - reach, at + reach, 1 << Ball::kLayerFieldBall)) {
        Ball* crossed = hit.collider->GetComponent<Ball>();
        if (crossed && !findInArray(line, crossed)) line.emplace_back(crossed);
    }
    return line;
}

void mainscript::DestroyLine(Ball* ball, bool water, std::function<void()> callback) {
    const ::creatorBall* builder = creatorBall.Get();
    Square* own = ball ? ball->square() : nullptr;
    if (!builder || !own) {
        Run(callback);
        return;
    }
    std::vector<engine::Ref<Ball>> line = GetLine(ball);
    // These are grid coordinates, column in x and row in y. For a bubble in column 4 the range
    // runs from column 14 down to 0, since 4 - 10 is held at 0.
    const glm::vec3 rowEnd(static_cast<float>(own->col + kRowReach), static_cast<float>(own->row), 0.0f);
    const glm::vec3 rowStart(static_cast<float>(std::max(own->col - kRowReach, 0)),
                             static_cast<float>(own->row), 0.0f);
    std::vector<engine::Ref<Square>> row;
    for (Square* cell : builder->GetSquares(rowEnd, rowStart, true)) {
        // Keeps the first occurrence of each cell, so the wave visits no cell twice.
        if (std::find(row.begin(), row.end(), cell) == row.end()) row.emplace_back(cell);
    }
    if (!water) {
        // The row goes as a group, not by power, which leaves ice-covered bubbles standing: they are
        // not entered, or they would hold up the end of the destruction.
        std::erase_if(line, [](const engine::Ref<Ball>& ref) { return IsIceCovered(ref.Get()); });
    }
    // Entry is by power on both paths, and such an entry does not skip ice; for the dry row only
    // the filter above keeps ice out.
    AbouteToDestroy(line, true);
    // The wave works from the cells of `row` and leaves the combo alone; `line` serves it only for
    // the entry above.
    if (water) {
        StartRoutine(WaterEffectCor(engine::Ref<Ball>(ball), std::move(row), std::move(callback)));
        return;
    }
    ComboCount(ComboCount() + 1);
    StartRoutine(DestroyCor(std::move(line), false, std::move(callback)));
}

engine::Routine mainscript::WaterEffectCor(engine::Ref<Ball> ball, std::vector<engine::Ref<Square>> row,
                                           std::function<void()> callback) {
    // Set on the whole row, stones included, before the wave destroys its first bubble.
    for (const auto& cell : row) {
        if (Ball* held = cell ? cell->Busy() : nullptr) held->disableBasicExplosion = true;
    }
    const glm::vec2 from(ball->transform()->position());
    // Cells equally far to the left and right keep the builder's order, because the sort is
    // stable.
    std::stable_sort(row.begin(), row.end(),
                     [from](const engine::Ref<Square>& a, const engine::Ref<Square>& b) {
                         return glm::distance(glm::vec2(a->transform()->position()), from) <
                                glm::distance(glm::vec2(b->transform()->position()), from);
                     });
    Ball* launched = latestLaunchedBall.Get();
    engine::Transform* parent = ball->transform()->parent();
    engine::GameObject* wave = engine::Resources::InstantiateTemplate(
        launched ? launched->waterEffect : std::string(),
        glm::vec3(0.0f, ball->transform()->position().y, 0.0f), kNoTurn, parent);
    co_await engine::WaitSeconds(kBeforeWave);
    SoundBase::Play(&SoundBase::wave);
    // Looked up again because the launched bubble may have gone during the wait.
    if (Ball* shot = latestLaunchedBall.Get()) shot->destroy(false);
    int32_t order = 0;
    for (const auto& cell : row) {
        // The cell is read after the wait, so a bubble that has left it meanwhile is passed over.
        Ball* held = cell ? BreakableIn(cell.Get()) : nullptr;
        if (!held) continue;
        if (engine::GameObject* destroyed = destroyBallParent.Get())
            held->transform()->SetParent(destroyed->transform());
        held->gameObject()->AddComponent<WaitForDestroyComponent>();
        // Numbers run 1, 2, 3 outward from the launched bubble's place; stones and empty cells use
        // up no number.
        held->scoreCombo = ++order;
        held->destroy(true, {PowerUpKind::WATER});
        if (EnegyBall* meter = EnegyBall::instance.Get()) meter->OnDestroyBalls(held->gameObject(), false);
    }
    // Bubbles cut loose by the row fall before the callback runs. The callback does not wait for
    // the wave's picture, which stays 0.8 seconds longer.
    CheckFallBalls();
    Run(callback);
    co_await engine::WaitSeconds(kWaveShown);
    Remove(wave);
}

void mainscript::DestroyLine(Square* cell) {
    StartRoutine(DestroyLineEx(engine::Ref<Square>(cell)));
}

engine::Routine mainscript::DestroyLineEx(engine::Ref<Square> cell) {
    engine::GameObject* meshes = mesh.Get();
    if (!cell || !meshes) co_return;
    const Ball* launched = latestLaunchedBall.Get();
    engine::GameObject* wave = engine::Resources::InstantiateTemplate(
        launched ? launched->waterEffect : std::string(),
        glm::vec3(0.0f, cell->transform()->position().y, 0.0f), kNoTurn, meshes->transform());
    SoundBase::Play(&SoundBase::wave);
    std::vector<engine::Ref<Ball>> line;
    // The row is found by comparing row numbers over all cells of the mesh, so it has no column
    // limit, and its bubbles go in child order rather than by distance.
    for (int i = 0; i < meshes->transform()->childCount(); ++i) {
        const Square* other = meshes->transform()->GetChild(i)->GetComponent<Square>();
        Ball* held = other && other->row == cell->row ? BreakableIn(other) : nullptr;
        if (held) line.emplace_back(held);
    }
    engine::Log("Destroy line, count: " + std::to_string(line.size()));
    AbouteToDestroy(line, true);
    ComboCount(ComboCount() + 1);
    // Waiting here makes the hanging check run only once the row's destruction has finished.
    co_await DestroyCor(std::move(line), true, {});
    CheckFallBalls();
    co_await engine::WaitSeconds(kWaveShown);
    Remove(wave);
}

void mainscript::GrowEffectPub(Ball* ball, std::function<void()> callback) {
    AbouteToDestroy(ball, true);
    StartRoutine(GrowEffectCor(engine::Ref<Ball>(ball), std::move(callback)));
}

engine::Routine mainscript::GrowEffectCor(engine::Ref<Ball> ball, std::function<void()> callback) {
    const ::creatorBall* builder = creatorBall.Get();
    const Square* own = ball ? ball->square() : nullptr;
    if (!builder || !own) {
        Run(callback);
        co_return;
    }
    SoundBase::Play(&SoundBase::leaf);
    // Row numbers grow downward, so the column starts one row above the bubble. From row 9 it
    // starts at row 8 and reaches up to 8 - 4 = 4.
    glm::vec3 origin(static_cast<float>(own->col), static_cast<float>(own->row - 1), 0.0f);
    const Ball* aimed = BallOnLine.empty() ? nullptr : BallOnLine.front().Get();
    // The first bubble on the aiming line, if it has a cell, replaces that start with its own
    // column and row.
    if (const Square* aimedCell = aimed ? aimed->square() : nullptr)
        origin = glm::vec3(static_cast<float>(aimedCell->col), static_cast<float>(aimedCell->row), 0.0f);
    const glm::vec3 top(origin.x, origin.y - static_cast<float>(kLeafRows - 1), 0.0f);
    const std::vector<Square*> column = builder->GetSquares(top, origin, true);
    const glm::vec3 at = ball->transform()->position();
    ball->HideBallAndPrefabs();
    // An empty column, or one straight above the bubble, takes the left-hand leaf.
    const bool toTheRight = !column.empty() && column.front()->transform()->position().x > at.x;
    engine::GameObject* leaf =
        engine::Resources::InstantiateTemplate(toTheRight ? LeafEffect : LeafEffect2, at);
    std::vector<engine::Ref<Ball>> taken;
    int32_t combo = kLeafFirstScore;
    for (Square* cell : column) {
        Ball* held = BreakableIn(cell);
        // The duplicate test comes before the numbering, so a bubble met through two cells is
        // scored once and leaves no gap in 2, 3, 4 and so on.
        if (!held || findInArray(taken, held)) continue;
        held->scoreCombo = combo++;
        AbouteToDestroy(held, true);
        held->gameObject()->AddComponent<WaitForDestroyComponent>();
        taken.emplace_back(held);
    }
    // The grow bubble goes at once, while the column's bubbles stay until the leaf has grown for
    // 1.2 seconds.
    ball->destroy(true);
    AbouteToDestroy(taken, true);
    co_await engine::WaitSeconds(kLeafGrowing);
    Remove(leaf);
    for (const auto& ref : taken) {
        // The reference is read again for the second call, since destroying the bubble may leave
        // nothing to hide.
        if (Ball* held = ref.Get()) held->destroy(true);
        if (Ball* held = ref.Get()) held->HideBallAndPrefabs();
    }
    Run(callback);
}

engine::Routine mainscript::ExtraTimer(float seconds, bool callbackFirst, std::function<void()> callback) {
    // Exactly one of the two tests passes, so the callback runs once, either before or after the
    // wait.
    if (callbackFirst) Run(callback);
    co_await engine::WaitSeconds(seconds);
    if (!callbackFirst) Run(callback);
}
