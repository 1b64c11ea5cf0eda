/*
 * Turns the current aim into marker positions. ShowArea fetches the launcher bubble, Hidden can
 * veto the preview, AreaPositions chooses between group, row and blast, and Mark lays a growing
 * pool of markers over the result. The aim is read from the controller's target ball, target
 * square and ghost bubble, so these must be up to date before ShowArea runs. The helpers read
 * launchingBall, which ShowArea sets first.
 */
#include "play/ShowDestroyArea.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "field/Ball.h"
#include "field/BallItemType.h"
#include "field/EnegyBall.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/creatorBall.h"
#include "play/DrawLine.h"
#include "play/mainscript.h"

namespace {

// How far the lightning row reaches either side of the target column.
constexpr int kRowReach = 10;
constexpr int kBlastRadius = 2;
// Greatest distance between a bubble's centre and the target cell at which the two count as
// neighbours.
constexpr float kTouching = 0.9f;
// Both sizes include the shot itself: an ordinary shot needs two partners, a colour-boosted one
// needs one.
constexpr size_t kGroupSize = 3;
constexpr size_t kBoostedGroupSize = 2;

using BallList = std::vector<engine::Ref<Ball>>;

bool Contains(const BallList& list, const Ball* ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

bool EnergyBombReady() {
    const EnegyBall* meter = EnegyBall::instance.Get();
    return meter && meter->EnegyBallReady();
}

int ReversCount() {
    const DrawLine* line = DrawLine::Instance();
    return line ? line->reversCount : 0;
}

BreakType Cover(const Ball& ball) {
    return ball.itemKind() ? ball.itemKind()->breakType : BreakType{};
}

// The preview admits what may join a group, except a frog-covered bubble.
bool Admitted(const Ball& ball) {
    return ball.JoinsColorGroups() && Cover(ball) != BreakType::Frog;
}

BallColor ColourOf(const Ball& ball) {
    return ball.itemKind() ? ball.itemKind()->color : BallColor{};
}

}  // namespace

void ShowDestroyArea::Awake() {
    instance = this;
}

void ShowDestroyArea::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void ShowDestroyArea::Hide() {
    for (const auto& marker : lightEdges) {
        if (marker) marker->SetActive(false);
    }
}

void ShowDestroyArea::ShowArea() {
    mainscript* controller = mainscript::Instance();
    Square* catapult = controller && controller->boxCatapult ? controller->boxCatapult->GetComponent<Square>()
                                                             : nullptr;
    launchingBall = catapult ? catapult->Busy() : nullptr;
    if (!controller || !launchingBall || Hidden(*controller)) {
        Hide();
        return;
    }
    Mark(AreaPositions(*controller));
}

bool ShowDestroyArea::Hidden(const mainscript& controller) const {
    const Ball* target = controller.targetBall.Get();
    if (target && target->itemKind() && target->itemKind()->itemType == BallItemType::BlackHole) return true;
    const bool bomb = EnergyBombReady();
    // With the bomb ready, a reversCount of 1 still gets a preview and 2 does not. Without it, a
    // count of 1 already hides the markers unless the ghost bubble is active.
    if (bomb && ReversCount() > 1) return true;
    const engine::GameObject* ghost = controller.targetPositionBall.Get();
    return !bomb && ReversCount() >= 1 && !(ghost && ghost->activeSelf());
}

std::vector<glm::vec3> ShowDestroyArea::AreaPositions(const mainscript& controller) const {
    const Ball& shot = *launchingBall;
    std::vector<glm::vec3> positions;
    // colorBoost is not part of this test, so a colour-boosted shot is previewed as a group too;
    // checkNearestColor applies its looser rules.
    if (!shot.fireBoost && !shot.lightningBoost && !shot.magicBoost && shot.PowerUp() != PowerUpKind::EnegyBomb) {
        for (const auto& member : checkNearestColor()) {
            if (member) positions.push_back(member->transform()->position());
        }
        return positions;
    }
    // The row and the blast need the cell the shot would settle in.
    Square* target = controller.targetPositionSquare.Get();
    const creatorBall* builder = creatorBall::Instance();
    if (!target || !builder) return positions;
    // Tested before fireBoost, so the row wins if a shot carries both.
    if (shot.lightningBoost) return RowPositions(*target);
    if (shot.fireBoost || EnergyBombReady()) {
        for (Square* cell : builder->GetSquaresAround(target, kBlastRadius)) {
            if (cell) positions.push_back(cell->transform()->position());
        }
    }
    // A shot with magicBoost alone and no bomb ready arrives here with an empty list, which makes
    // Mark hide every marker.
    return positions;
}

std::vector<glm::vec3> ShowDestroyArea::RowPositions(const Square& target) const {
    const int row = target.row;
    const int col = target.col;
    std::vector<glm::vec3> positions;
    // The left end is clamped to column 0 and the right end is not: column 4 searches 0 to 14,
    // column 15 searches 5 to 25.
    const glm::vec3 section(static_cast<float>(std::max(col - kRowReach, 0)), static_cast<float>(row), 0.f);
    const glm::vec3 origin(static_cast<float>(col + kRowReach), static_cast<float>(row), 0.f);
    for (Square* cell : creatorBall::Instance()->GetSquares(section, origin, true)) {
        // Keeps to the target's own row, whatever other cells the search hands back.
        if (cell && cell->row == row) positions.push_back(cell->transform()->position());
    }
    return positions;
}

// Goes through every bubble, takes the matching ones that touch the target cell, and hands the
// group to each one's bouncer to carry the search further. One matching neighbour plus the shot
// makes 2, which is short of 3 and gives an empty list, yet is enough with colorBoost.
BallList ShowDestroyArea::checkNearestColor() const {
    const mainscript* controller = mainscript::Instance();
    const Ball* shot = launchingBall.Get();
    const Square* target = controller ? controller->targetPositionSquare.Get() : nullptr;
    if (!shot || !target) return {};
    const BallColor colour = ColourOf(*shot);
    const glm::vec3 at = target->transform()->position();
    BallList group;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Ball")) {
        Ball* candidate = object->GetComponent<Ball>();
        if (!candidate || !shot->ColorComparision(candidate, colour) || !Admitted(*candidate)) continue;
        const float apart = glm::distance(candidate->transform()->position(), at);
        // A distance of zero means the bubble sits exactly on the target position, so it is not a
        // neighbour.
        if (apart <= 0.f || apart > kTouching) continue;
        // The bouncer search of an earlier neighbour may already have added this bubble, and a
        // duplicate would inflate the size test below.
        if (!Contains(group, candidate) && Cover(*candidate) != BreakType::Frog) group.emplace_back(candidate);
        // With colorBoost the search continues in the neighbour's own colour, so neighbours of
        // different colours each extend their own group.
        if (auto* companion = candidate->GetComponent<bouncer>())
            companion->checkNextNearestColor(group, 0, shot->colorBoost ? ColourOf(*candidate) : colour, true);
    }
    // The cast is needed because the list holds non-const references. The shot must be in before
    // the size is tested, since it counts as a member.
    if (!Contains(group, shot)) group.emplace_back(const_cast<Ball*>(shot));
    const size_t needed = shot->colorBoost ? kBoostedGroupSize : kGroupSize;
    if (group.size() < needed) return {};
    return group;
}

void ShowDestroyArea::Mark(const std::vector<glm::vec3>& positions) {
    // The shortfall is worked out once, before the pool grows: 5 positions with 3 markers create 2
    // more. The unsigned subtraction is made only when it cannot wrap below zero.
    for (size_t missing = positions.size() > lightEdges.size() ? positions.size() - lightEdges.size() : 0;
         missing > 0; --missing) {
        engine::GameObject* marker =
            engine::Resources::InstantiateTemplate(prefab, transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f),
                                                   transform());
        // If the template yields no object, further tries are given up and the positions beyond
        // the pool stay unmarked.
        if (!marker) break;
        lightEdges.emplace_back(marker);
    }
    for (size_t i = 0; i < lightEdges.size(); ++i) {
        engine::GameObject* marker = lightEdges[i].Get();
        if (!marker) continue;
        // Surplus markers are switched off here, so no Hide is needed between previews: 7 markers
        // for 4 positions show 0 to 3 and hide 4 to 6.
        const bool shown = i < positions.size();
        marker->SetActive(shown);
        if (shown) marker->transform()->SetPosition(positions[i]);
    }
}
