// The bubble's neighbours on the field, its same-colour groups and whether it still hangs from the top.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/BallItemType.h"
#include "field/BallOverlapIndex.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "play/mainscript.h"

namespace {

// Overlap circle in connectNearBalls; it is laid around the bubble's actual position, while the
// cell distance below is measured between cells.
constexpr float kNeighbourRadius = 0.6f;
constexpr float kNeighbourCellDistance = 0.72f;
constexpr size_t kMostNeighbours = 8;
constexpr float kFloodRadius = 0.7f;
constexpr float kFloodReach = 1.0f;
constexpr float kTouchingShot = 0.9f;
// Both sizes include the shot itself, so a plain shot needs two partners and a colour-boosted one
// needs a single partner.
constexpr int kGroupSize = 3;
constexpr int kBoostedGroupSize = 2;
constexpr float kDestroyAtOnce = 0.00001f;
constexpr float kHangingBelowTop = 0.5f;
constexpr float kLinkedCellDistance = 0.9f;

using BallList = std::vector<engine::Ref<Ball>>;

bool Contains(const BallList& list, const Ball* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

void AppendMissing(BallList& list, Ball* ball) {
    if (!Contains(list, ball)) list.emplace_back(ball);
}

float Apart(const engine::Component& a, const engine::Component& b) {
    return glm::distance(a.transform()->position(), b.transform()->position());
}

bool IsType(const Ball* ball, BallItemType type) {
    return ball && ball->itemKind() && ball->itemKind()->itemType == type;
}

bool HasCover(const Ball* ball, BreakType cover) {
    return ball && ball->itemKind() && ball->itemKind()->breakType == cover;
}

// One flood step centred on `centre`. The bubble's step asks the centre's colour test, the
// companion's step the candidate's own; each accepted bubble continues the flood in the other one.
void FloodStep(Ball& centre, bool companionStep, BallList& list, int counter, BallColor color,
               bool exceptFrog) {
    const glm::vec3 at = centre.transform()->position();
    // Local to the step, because the recursion below asks its own question while this loop is
    // still going through the hits.
    std::vector<BallOverlapIndex::Hit> found;
    BallOverlapIndex::OverlapCircleAll({at.x, at.y}, kFloodRadius, found);
    for (const BallOverlapIndex::Hit& hit : found) {
        Ball* other = hit.ball;
        if (!other) continue;
        // In the companion's step a candidate with colorBoost set can therefore join whatever the
        // flood's colour is; in the bubble's step the centre's boost decides.
        const Ball& tester = companionStep ? *other : centre;
        if (!tester.ColorComparision(other, color) || !other->JoinsColorGroups()) continue;
        // The overlap also reports colliders that merely touch the circle, so the centres are
        // measured as well: a bubble of radius 0.4 standing 1.05 away is met by the circle but
        // refused here. Skipping bubbles already listed is what ends the recursion when bubbles
        // touch in a ring.
        if (Apart(centre, *other) > kFloodReach || Contains(list, other)) continue;
        if (exceptFrog && HasCover(other, BreakType::Frog)) continue;
        // Listed before going deeper, so that the nested steps find it and do not add it again.
        list.emplace_back(other);
        ++counter;
        // In the bubble's step a neighbour without a bouncer stays in the list, but the flood does
        // not go on from it.
        if (companionStep) {
            other->checkNextNearestColor(list, counter, color, exceptFrog);
        } else if (auto* companion = other->GetComponent<bouncer>()) {
            companion->checkNextNearestColor(list, counter, color, exceptFrog);
        }
    }
}

}  // namespace

// Rebuilds nearBalls from nothing, leaving out this bubble and falling ones. With firstInit the
// overlap alone decides; otherwise both bubbles need a cell and the distance between the cells
// counts as well: 0.70 passes, 0.75 does not.
void Ball::connectNearBalls(bool firstInit) {
    const glm::vec2 here(transform()->position());
    std::vector<BallOverlapIndex::Hit> found;
    BallOverlapIndex::OverlapCircleAll(here, kNeighbourRadius, found);
    nearBalls.clear();
    Square* ownCell = square();
    const glm::vec3 ownAt = ownCell ? ownCell->WorldPosition() : glm::vec3(0.0f);
    for (const BallOverlapIndex::Hit& hit : found) {
        Ball* other = hit.ball;
        if (!other || other == this || other->falling) continue;
        if (!firstInit) {
            // Without a cell on either side the list ends with what it has.
            Square* otherCell = other->square();
            if (!ownCell || !otherCell) break;
            if (glm::distance(otherCell->WorldPosition(), ownAt) > kNeighbourCellDistance) continue;
        }
        // The cap cuts in overlap order, not by distance: the first eight that pass are kept.
        if (nearBalls.size() >= kMostNeighbours) break;
        nearBalls.emplace_back(other);
    }
    countNEarBalls = static_cast<int32_t>(nearBalls.size());
}

// Tests the kind's colour of `ball` against `color`, not against this bubble's own colour. With
// colorBoost the last test ignores `color` and accepts everything but Unbreakable. A missing
// bubble or kind never matches.
bool Ball::ColorComparision(const Ball* ball, BallColor color) const {
    if (!ball || !ball->itemKind()) return false;
    const BallColor own = ball->itemKind()->color;
    if (LevelData::SameColor(own, color)) return true;
    return colorBoost ? own != BallColor::Unbreakable : own == color;
}

// The cover is looked at before the type, so a bubble under frog or ice joins even when its type,
// such as Breakable, would be refused below.
bool Ball::JoinsColorGroups() const {
    const ItemKind* kind = itemKind();
    if (!kind) return false;
    if (kind->breakType == BreakType::Frog || kind->breakType == BreakType::Ice) return true;
    switch (kind->itemType) {
        case BallItemType::Simple:
        case BallItemType::ChangeColor:
        case BallItemType::FlyBall:
        case BallItemType::Cub:
            return true;
        default:
            return false;
    }
}

void Ball::checkNextNearestColor(BallList& list, int counter, BallColor color, bool exceptFrog) {
    FloodStep(*this, false, list, counter, color, exceptFrog);
}

void bouncer::checkNextNearestColor(BallList& list, int counter, BallColor color, bool exceptFrog) {
    if (Ball* own = GetComponent<Ball>()) FloodStep(*own, true, list, counter, color, exceptFrog);
}

std::vector<Ball*> Ball::FindBallsByColor(BallColor color) const {
    std::vector<Ball*> found;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Ball")) {
        Ball* other = object->GetComponent<Ball>();
        // ColorComparision is false for a null bubble, so it has to come first; JoinsColorGroups
        // is then called on a real one.
        if (ColorComparision(other, color) && other->JoinsColorGroups()) found.push_back(other);
    }
    return found;
}

// Floods a group from each matching bubble within touching distance, merges the groups that are
// big enough and hands the merged list to the controller in one call. If no group is big enough
// the shot counts as a miss and the combo falls back to zero.
void Ball::checkNearestColor(std::function<void()> callback) {
    if (Destroyed()) {
        if (callback) callback();
        return;
    }
    mainscript* controller = mainscript::Instance();
    const int threshold = colorBoost ? kBoostedGroupSize : kGroupSize;
    const BallColor own = itemKind() ? itemKind()->color : BallColor{};
    BallList result;
    bool anyGroup = false;
    for (Ball* candidate : FindBallsByColor(own)) {
        const float apart = Apart(*candidate, *this);
        // The colour search can return this bubble as well; its distance of zero drops it here.
        if (apart <= 0.0f || apart > kTouchingShot) continue;
        BallList group;
        // A boosted shot heads the group and the flood then runs in the candidate's colour: the
        // shot plus one red bubble makes 2, which meets the boosted threshold. A plain red shot
        // needs two more reds to make 3.
        if (colorBoost) group.emplace_back(this);
        AppendMissing(group, candidate);
        const BallColor floodColor = colorBoost && candidate->itemKind() ? candidate->itemKind()->color : own;
        if (auto* companion = candidate->GetComponent<bouncer>())
            companion->checkNextNearestColor(group, 0, floodColor, false);
        // The flood may have reached the shot already, so it is added only when missing and counts
        // once towards the threshold.
        AppendMissing(group, this);
        const bool bigEnough = static_cast<int>(group.size()) >= threshold;
        anyGroup = anyGroup || bigEnough;
        if (controller) controller->dropingDown = false;
        if (!bigEnough) {
            if (callback) callback();
            continue;
        }
        if (controller) controller->ComboCount(controller->ComboCount() + 1);
        // Each group goes in backwards and the whole result is turned round before it is handed
        // over, so a single group reaches the controller in the order in which it was built.
        for (auto member = group.rbegin(); member != group.rend(); ++member) {
            Ball* ball = member->Get();
            // Two touching candidates of one cluster give overlapping groups; this test keeps a
            // bubble in the result once and announces it once.
            if (!ball || Contains(result, ball)) continue;
            result.emplace_back(ball);
            // Bubbles under ice still go into the result, but are not announced as about to be
            // destroyed.
            if (controller && !HasCover(ball, BreakType::Ice))
                controller->AbouteToDestroy(ball, ball->colorBoost);
        }
    }
    if (static_cast<int>(result.size()) >= threshold) {
        // AfterStopBall reads this flag when it picks the sound of the landing.
        anyDestroy = true;
        std::reverse(result.begin(), result.end());
        if (controller) controller->destroyBallsArray(result, kDestroyAtOnce, false, callback);
    }
    if (!anyGroup && controller) {
        ++controller->bounceCounter;
        controller->ComboCount(0);
        // A neighbouring power-up bubble about to act ends the round itself.
        const bool powerNext =
            !IsType(this, BallItemType::Extra) &&
            std::any_of(nearBalls.begin(), nearBalls.end(), [this](const engine::Ref<Ball>& ref) {
                const Ball* near = ref.Get();
                return near && near != this && near->PowerUpStillToGo();
            });
        if (!powerNext) controller->NewRound();
    }
    // Reached after a hit and after a miss alike, so the placeholders beside the shot go in both
    // cases.
    ClearAroundEmptyBalls();
}

void Ball::ClearAroundEmptyBalls() {
    mainscript* controller = mainscript::Instance();
    if (!controller) return;
    for (Ball* near : controller->GetAroundBalls(this, 1)) {
        if (IsType(near, BallItemType::Empty)) near->destroy();
    }
}

// The two sets mirror `visited` and the controller's controlArray, so the walk can test membership
// without scanning the lists. Whoever appends to a list during the walk must add to its set too.
// Without a top border, only bubbles already known to hang can end the walk with true.
Ball::HangingWalk Ball::StartHangingWalk(mainscript& controller, BallList& visited) {
    const engine::GameObject* top = controller.TopBorder.Get();
    return {controller,
            visited,
            top != nullptr,
            top ? top->transform()->position().y : 0.0f,
            BallSet(visited.begin(), visited.end()),
            BallSet(controller.controlArray.begin(), controller.controlArray.end())};
}

// On true the caller's `visited` comes back empty and its bubbles are in controlArray. On false
// after a walk it holds the whole cluster that was reached without finding a hold; without a
// controller it is left alone.
bool Ball::checkNearestBall(BallList& visited) {
    mainscript* controller = mainscript::Instance();
    if (!controller) return false;
    HangingWalk walk = StartHangingWalk(*controller, visited);
    return checkNearestBall(walk);
}

bool Ball::checkNearestBall(HangingWalk& walk) {
    // The bubble's resting place: a shove may have lifted it for a moment.
    Square* ownCell = square();
    const glm::vec3 rest = ownCell ? ownCell->WorldPosition() : transform()->position();
    // With the border at 5.0, a cell at 4.6 is 0.4 below it and hangs by itself; one at 4.3 is 0.7
    // below and needs a linked neighbour.
    const bool atTop = walk.hasTop && walk.topY - rest.y <= kHangingBelowTop;
    if (atTop || walk.hanging.contains(this)) {
        // Bubbles from branches that led nowhere are still in `visited`; they are linked to the
        // same walk, so they hang too. The bubble that ended the walk is not in the list: it is
        // already known to hang, or the top test will find it again.
        for (const auto& ref : walk.visited) {
            Ball* reached = ref.Get();
            if (walk.hanging.emplace(reached).second) walk.controller.controlArray.emplace_back(reached);
        }
        walk.visited.clear();
        walk.seen.clear();
        return true;
    }
    // Recorded before any neighbour is followed, so a ring of bubbles cannot send the walk back
    // here.
    walk.visited.emplace_back(this);
    walk.seen.emplace(this);
    // A copy: a later test may rebuild this bubble's list while the walk goes on.
    const BallList neighbours = nearBalls;
    for (const auto& ref : neighbours) {
        Ball* near = ref.Get();
        if (!near || near->gameObject()->layer() != kLayerFieldBall || walk.seen.contains(near)) continue;
        Square* nearCell = near->square();
        if (!ownCell || !nearCell) continue;
        const float apart = glm::distance(nearCell->WorldPosition(), rest);
        // Links are measured between cells, not between the bubbles' momentary positions. A zero
        // distance means both share one cell, which does not count as a link.
        if (apart > kLinkedCellDistance || apart == 0.0f) continue;
        ++walk.controller.arraycounter;
        if (near->checkNearestBall(walk)) return true;
    }
    return false;
}
