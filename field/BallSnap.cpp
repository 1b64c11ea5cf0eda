// A stopped shot settles into the grid: the nearest free cell takes it, the touching bubbles are
// shoved aside, and the after-stop step runs. Also the aim's look-ahead for the cell a flying shot
// will settle in.
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/Ball.h"
#include "field/BallItemType.h"
#include "field/BallOverlapIndex.h"
#include "field/ItemKind.h"
#include "field/LockLevelRounded.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/creatorBall.h"
#include "play/mainscript.h"

namespace {

// Each mask is the single bit of one layer, so a query made with it returns that layer alone:
// cells for kMeshMask, field bubbles for kBallMask.
constexpr int kMeshMask = 1 << Ball::kLayerMesh;
constexpr int kBallMask = 1 << Ball::kLayerFieldBall;
constexpr float kUnderBubbleRadius = 0.1f;
constexpr float kFirstSearchRadius = 0.2f;
// The search circle widens by this much per pass: 0.2, 0.4, 0.6 and so on up to the limit, which
// makes about 75 passes, one per physics step.
constexpr float kSearchGrowth = 0.2f;
// Past this radius no free cell is reachable: the shot is removed instead of searching for ever.
constexpr float kMostSearchRadius = 15.0f;
constexpr float kFarAway = 20000.0f;
constexpr float kRemoveAtOnce = 0.00001f;
constexpr float kShoveRadius = 0.5f;
constexpr float kShoveForce = 0.15f;
constexpr size_t kMostShoved = 50;
constexpr float kLookAheadSeconds = 0.2f;
constexpr float kLookAheadSide = 0.3f;
constexpr float kLookAheadLength = 10000.0f;

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.y};
}

float DistanceTo(const engine::Component& a, const engine::Component& b) {
    return glm::distance(a.transform()->position(), b.transform()->position());
}

void RemoveShot(Ball& shot) {
    if (mainscript* controller = mainscript::Instance())
        controller->DestroySingle(shot.gameObject(), kRemoveAtOnce);
}

// False for a null bubble and for one without a kind, so the caller can pass a cell's occupant
// straight in.
bool IsEmptyKind(const Ball* ball) {
    return ball && ball->itemKind() && ball->itemKind()->itemType == BallItemType::Empty;
}

// The cells under the bubble, nearest first (equally near ones keep the query's order).
std::vector<engine::Collider2D*> CellsUnder(glm::vec2 at) {
    auto found = engine::Physics2D::OverlapCircleAll(at, kUnderBubbleRadius, kMeshMask);
    std::stable_sort(found.begin(), found.end(), [at](engine::Collider2D* a, engine::Collider2D* b) {
        return glm::distance(Flat(a->transform()->position()), at) <
               glm::distance(Flat(b->transform()->position()), at);
    });
    return found;
}

// The first empty cell met along the ray.
Square* FirstEmptyCellAlong(glm::vec2 origin, glm::vec2 heading) {
    for (const auto& hit : engine::Physics2D::RaycastAll(origin, heading, kLookAheadLength, kMeshMask)) {
        Square* cell = hit.collider->GetComponent<Square>();
        if (cell && !cell->Busy()) return cell;
    }
    return nullptr;
}

}  // namespace

// Settles the shot into one given cell. When the cell is not taken, the caller gets busyMesh back,
// which lets it keep whatever it had found before.
Square* Ball::SetMesh(engine::Collider2D* obj, Square* busyMesh) {
    engine::Log("Set mesh");
    Square* cell = obj ? obj->GetComponent<Square>() : nullptr;
    if (!cell) {
        RemoveShot(*this);
        return busyMesh;
    }
    // An occupied cell leaves findMesh as it was, so this refusal does not end a search.
    if (cell->Busy()) return busyMesh;
    stopedBall = true;
    findMesh = false;
    // meshPos is never lowered here: with meshPos.y at 2 and the cell at 1.5 it stays as it is.
    // The flags above are already set by then, so the search counts as over either way.
    if (meshPos.y > cell->transform()->position().y) return busyMesh;
    meshPos = cell->transform()->position();
    return cell;
}

// Clearing findMesh is how this tells pullToMesh that a cell was chosen. If nothing is chosen the
// flag stays set and busyMesh is returned, so the result alone does not show whether this call
// succeeded.
Square* Ball::FindNearestSquare(const std::vector<engine::Collider2D*>& colliders, Square* busyMesh) {
    mainscript* controller = mainscript::Instance();
    if (controller && controller->showTargetPositionBall) {
        Square* ghost = controller->targetPositionSquare.Get();
        // While the target position is shown, the colliders are not used as a fallback: without a
        // target cell the search stays open for the next pass.
        if (!ghost) return busyMesh;
        stopedBall = true;
        findMesh = false;
        meshPos = ghost->transform()->position();
        return ghost;
    }
    Square* nearest = nullptr;
    float best = kFarAway;
    for (engine::Collider2D* collider : colliders) {
        Square* cell = collider->GetComponent<Square>();
        if (!cell) {
            RemoveShot(*this);
            continue;
        }
        // The launcher slots lie on the cells' layer too, but a shot never settles in them.
        if (cell->Busy() || cell->IsLauncherSlot()) continue;
        const float apart = DistanceTo(*cell, *this);
        // The strict comparison keeps the earlier cell when two are equally near, so the order of
        // the colliders decides ties.
        if (apart < best) {
            best = apart;
            nearest = cell;
        }
    }
    if (!nearest) return busyMesh;
    stopedBall = true;
    findMesh = false;
    meshPos = nearest->transform()->position();
    return nearest;
}

// Runs the whole landing as a routine: it detaches the bubble from physics, finds a cell (the
// launcher's own one or the nearest free one), then links neighbours, shoves them and runs the
// after-stop step. The callback is called on both ways out, the settled one and the one that gives
// up.
engine::Routine Ball::pullToMesh([[maybe_unused]] engine::GameObject* otherBall,
                                 std::function<void()> callback) {
    Square* found = nullptr;
    float radius = kFirstSearchRadius;
    if (!Meshes) Meshes = engine::GameObject::Find("-Ball");
    if (engine::GameObject* parent = Meshes.Get()) transform()->SetParent(parent->transform());
    if (auto* body = GetComponent<engine::Rigidbody2D>()) engine::Object::Destroy(body);
    co_await engine::NextFixedStep();

    dropTarget = transform()->position();
    mainscript* controller = mainscript::Instance();
    Square* reserved = nullptr;
    // The sign is checked before the cast, because a negative num would turn into a huge index.
    if (controller && num >= 0 && static_cast<size_t>(num) < controller->reverseMesh.size())
        reserved = controller->reverseMesh[static_cast<size_t>(num)].Get();
    if (reserved) {
        // The launcher put this bubble back into a cell of its own: it goes there without a shove.
        SetMesh(reserved->boxCollider.Get(), reserved);
    } else {
        // Each pass looks first at the cells right under the bubble and widens to the current
        // radius only if none of them was free. With findMesh already false the loop is skipped
        // and found stays null.
        while (findMesh) {
            found = FindNearestSquare(CellsUnder(Flat(transform()->position())), found);
            if (findMesh) {
                const auto around =
                    engine::Physics2D::OverlapCircleAll(Flat(transform()->position()), radius, kMeshMask);
                found = FindNearestSquare(around, found);
            }
            if (found) {
                // The nearest-cell search skips busy cells, so an occupant can turn up here only
                // in the controller's target cell. A placeholder of the Empty kind is destroyed
                // before the shot takes its cell.
                if (Ball* held = found->Busy(); IsEmptyKind(held)) held->destroy();
                found->Busy(this);
                if (auto* companion = GetComponent<bouncer>()) companion->offset = found->offset;
                if (LockLevelRounded* wheel = LockLevelRounded::Instance())
                    wheel->Rotate(target, transform()->position());
            }
            if (findMesh) {
                // The limit is tested after the search and before the growth, so the circle of
                // radius 15 is itself searched before the shot is given up.
                if (radius >= kMostSearchRadius) {
                    findMesh = false;
                    FinishShot();
                    RemoveShot(*this);
                    if (mainscript* owner = mainscript::Instance()) owner->NewRound();
                    // This way out returns early, so it has to switch the grid colliders off and
                    // call back itself; the same calls at the end of the routine are not reached.
                    if (creatorBall* builder = creatorBall::Instance()) builder->OffGridColliders();
                    if (callback) callback();
                    co_return;
                }
                // Nothing free where the shot stopped: every cell of the grid takes part in the wider
                // search (the colliders go off again once the shot has settled).
                if (radius == kFirstSearchRadius)
                    if (creatorBall* builder = creatorBall::Instance()) builder->EnableGridColliders();
                radius = std::min(radius + kSearchGrowth, kMostSearchRadius);
            }
            // The wait also follows a successful pass, so the linking and the shove come a physics
            // step after the cell took the bubble.
            co_await engine::NextFixedStep();
        }
    }

    // The controller is looked up again because the instance may have changed during the waits.
    controller = mainscript::Instance();
    if (controller) {
        controller->connectNearBallsGlobal(false);
        // A bubble put back into its reserved cell leaves found null and so causes no shove.
        // Clearing the table gives each impact its own count of moved bubbles.
        if (found) {
            controller->animTable.clear();
            PlayHitAnim(transform()->position(), controller->animTable);
        }
    }
    AfterStopBall();
    if (creatorBall* builder = creatorBall::Instance()) builder->OffGridColliders();
    if (callback) callback();
}

// Spreads the shove outward: each touching bubble starts its own move through PlayHitAnimCorStart,
// which calls this method again around that bubble. The shared table stops bubbles from being
// visited twice and caps the spread at kMostShoved. newBallPos is handed on unchanged, so the
// neighbours are pushed away from the impact and not from each other.
void Ball::PlayHitAnim(glm::vec3 newBallPos, ShoveTable& animTable) {
    std::vector<BallOverlapIndex::Hit> touching;
    BallOverlapIndex::OverlapCircleAll(Flat(transform()->position()), kShoveRadius, touching);
    engine::GameObject* first = nullptr;
    for (const BallOverlapIndex::Hit& hit : touching) {
        engine::GameObject* other = hit.collider->gameObject();
        if (!first) first = other;
        if (animTable.contains(engine::Ref<engine::GameObject>(other))) continue;
        if (other == gameObject() || animTable.size() >= kMostShoved) continue;
        if (Ball* neighbour = hit.ball) neighbour->PlayHitAnimCorStart(newBallPos, kShoveForce, animTable);
    }
    // The bubble itself moves too, unless one impact has already moved as many as it may.
    const bool shovedAlready = animTable.contains(engine::Ref<engine::GameObject>(gameObject()));
    if (first && !shovedAlready && animTable.size() < kMostShoved)
        StartRoutine(PlayHitAnimCor(first->transform()->position(), 0.0f, &animTable));
}

void Ball::PlayHitAnimCorStart(glm::vec3 pos, float force, ShoveTable& table) {
    // A bubble still moving is left alone and does not pass the shove on either.
    if (animStarted) return;
    StartRoutine(PlayHitAnimCor(pos, force, &table));
    PlayHitAnim(pos, table);
}

engine::Routine Ball::PlayHitAnimCor(glm::vec3 newBallPos, float force, ShoveTable* animTable) {
    animStarted = true;
    const engine::Ref<engine::GameObject> self(gameObject());
    (*animTable)[self] = self;
    // The centre bubble is entered in the table, and so counts towards the limit, but it does not
    // move.
    if (CompareTag("centerball")) co_return;
    co_await engine::NextFixedStep();

    // Nearer bubbles are pushed farther and faster. At distance 0.5 a force of 0.15 becomes 2.15:
    // the goal lies 0.215 away and the pace is 10.75, about 0.09 seconds each way. At distance 2
    // the force is 0.65 and the goal only 0.065 away.
    force += 1.0f / glm::distance(transform()->position(), newBallPos);
    engine::Transform* parent = transform()->parent();
    if (!parent) {
        animStarted = false;
        co_return;
    }
    // The field may be turned: the push is worked out in the turned field's own frame.
    engine::Transform* field = parent->parent();
    const float turn = field ? glm::eulerAngles(field->rotation()).z : 0.0f;
    const glm::vec3 away = transform()->position() - newBallPos;
    // Turning about the negative z axis undoes the field's turn, since the result is added to a
    // local position. With the field turned by 90 degrees, a world push along +x becomes -y.
    const glm::vec3 direction = glm::normalize(glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, -1.0f)) * away);
    const glm::vec3 start = transform()->localPosition();
    const glm::vec3 goal = start + direction * force / 10.0f;
    const float pace = force * 5.0f;
    // A push from the bubble's own position has no direction: the distance is 0, and normalising a
    // zero vector gives NaN. Such a goal skips the move, and the bubble keeps its place.
    const bool usable = !std::isnan(goal.x) && !std::isnan(goal.y) && !std::isnan(goal.z);

    if (usable) {
        // Out to the goal, then back from wherever the way out ended.
        bool out = true;
        glm::vec3 from = start;
        glm::vec3 to = goal;
        float began = engine::Time::time();
        for (;;) {
            // Progress is not clamped, so a long frame can carry the bubble past the goal. At pace
            // 10.75 a frame of 0.1 seconds gives 1.075, which is why the way back begins at the
            // actual position.
            const float progress = (engine::Time::time() - began) * pace;
            transform()->SetLocalPosition(from + (to - from) * progress);
            if (progress >= 1.0f) {
                if (!out) break;
                out = false;
                from = transform()->localPosition();
                to = start;
                began = engine::Time::time();
            }
            co_await engine::NextFrame();
            // The bubble may have been destroyed or begun to fall during the wait. The check comes
            // before the next move, so the shove does not pull a falling bubble back.
            if (Destroyed() || falling) co_return;
        }
    }
    // Removes any overshoot of the way back, so repeated shoves do not make the bubble drift from
    // its cell.
    transform()->SetLocalPosition(start);
    animStarted = false;
}

// Repeats the look-ahead every kLookAheadSeconds and leaves its answer in targetSquare. It ends
// once target is the zero vector.
engine::Routine Ball::DetectSquare(glm::vec3 dir) {
    for (;;) {
        if (target == glm::vec3(0.0f)) co_return;
        // A moving body's velocity replaces dir, so the rays follow a changed heading. When the
        // body is gone or at rest, the last known direction is kept.
        if (auto* body = GetComponent<engine::Rigidbody2D>(); body && body->velocity() != glm::vec2(0.0f))
            dir = glm::vec3(body->velocity(), 0.0f);
        const glm::vec2 here = Flat(transform()->position());
        const glm::vec2 heading = Flat(dir);
        // The centre ray comes first, so its free cell wins over those of the two side rays.
        const std::array<glm::vec2, 3> origins = {here, here + glm::vec2(kLookAheadSide, 0.0f),
                                                  here - glm::vec2(kLookAheadSide, 0.0f)};
        std::vector<engine::GameObject*> hits;
        for (const glm::vec2& origin : origins) {
            for (const auto& hit :
                 engine::Physics2D::RaycastAll(origin, heading, kLookAheadLength, kBallMask))
                hits.push_back(hit.collider->gameObject());
        }
        // The hits of the three rays are joined one ray after another, so they must be sorted
        // together before the front one is the nearest bubble.
        std::stable_sort(hits.begin(), hits.end(), [this](engine::GameObject* a, engine::GameObject* b) {
            return glm::distance(a->transform()->position(), transform()->position()) <
                   glm::distance(b->transform()->position(), transform()->position());
        });
        Ball* ahead = hits.empty() ? nullptr : hits.front()->GetComponent<Ball>();
        // If the nearest hit is no bubble, or one without a cell, targetSquare keeps its earlier
        // value.
        if (Square* cell = ahead ? ahead->square() : nullptr) {
            cell->EnableMeshesAround();
            for (const glm::vec2& origin : origins) {
                if (Square* free = FirstEmptyCellAlong(origin, heading)) {
                    targetSquare = free;
                    break;
                }
            }
        }
        co_await engine::WaitSeconds(kLookAheadSeconds);
    }
}
