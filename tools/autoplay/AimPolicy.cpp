/*
 * Ranks the cells a shot could settle in and turns them into an ordered list of aim points. Free
 * cells that touch the field are valued by flood-filling the shot's colour from them, sorted and
 * cut to a limit, and a fan of fixed directions is appended after them. The caller walks the list
 * in order and falls back on its first entry, so the order is part of the result.
 */
#include "tools/autoplay/AimPolicy.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/Square.h"
#include "field/creatorBall.h"

namespace {

// Directions of the fan, in degrees from the horizontal.
constexpr float kFanFirst = 12.0f;
constexpr float kFanLast = 168.0f;
// From 12 to 168 degrees in steps of 6 gives 27 directions, straight up among them.
constexpr float kFanStep = 6.0f;
// Straight aims tried at most per shot.
constexpr size_t kMaxCellAims = 24;

glm::vec2 CellPoint(const Square& cell) {
    const glm::vec3 position = cell.transform()->position();
    return {position.x, position.y};
}

bool Inside(glm::vec2 point, const AimPolicy::AimArea& area) {
    return point.x >= area.low.x && point.x <= area.high.x && point.y >= area.low.y && point.y <= area.high.y;
}

}  // namespace

// Field and shot are kept by reference, so both must outlive the policy.
AimPolicy::AimPolicy(const creatorBall& field, const Ball& shot, int destroyGroup)
    : field_(field), shot_(shot), destroyGroup_(destroyGroup) {}

bool AimPolicy::IsFree(const Square& cell) {
    const Ball* ball = cell.Busy();
    // A bubble that is destroyed or falling no longer blocks its cell.
    if (!IsPlaced(ball)) return true;
    return ball->itemKind() && ball->itemKind()->itemType == BallItemType::Empty;
}

bool AimPolicy::IsPlaced(const Ball* ball) {
    return ball && !ball->Destroyed() && !ball->falling;
}

bool AimPolicy::SameColor(const Ball* ball) const {
    if (!IsPlaced(ball) || !ball->itemKind() || !shot_.itemKind()) return false;
    return Ball::SameColor(*ball->itemKind(), *shot_.itemKind());
}

int AimPolicy::GroupSize(Square& cell) const {
    // The starting cell is counted whatever it holds, as if the shot already sat there, so the
    // result is at least 1. Cells are marked when they are queued, which keeps a cell reached from
    // two sides from being counted twice.
    std::unordered_set<Square*> seen{&cell};
    std::vector<Square*> open{&cell};
    while (!open.empty()) {
        Square* next = open.back();
        open.pop_back();
        for (Square* around : field_.GetSquaresAround(next, 1)) {
            if (!around || seen.count(around) || !SameColor(around->Busy())) continue;
            seen.insert(around);
            open.push_back(around);
        }
    }
    return static_cast<int>(seen.size());
}

AimPolicy::CellValue AimPolicy::Value(Square& cell) const {
    const int group = GroupSize(cell);
    const bool destroyed = group >= destroyGroup_;
    // With a smallest group of 3, a group of 4 gives {4, 0, height} and a group of 2 gives {0, 2,
    // height}; completing a group therefore beats starting one of any size.
    return {destroyed ? group : 0, destroyed ? 0 : group, CellPoint(cell).y};
}

bool AimPolicy::Touches(Square& cell) const {
    // The top row holds a shot without any neighbour.
    if (cell.row == 0) return true;
    const std::vector<Square*> around = field_.GetSquaresAround(&cell, 1);
    return std::any_of(around.begin(), around.end(), [](Square* next) { return next && !IsFree(*next); });
}

std::vector<glm::vec2> AimPolicy::CandidateAims(glm::vec2 launcher, const AimArea& area) const {
    std::vector<std::pair<CellValue, glm::vec2>> cells;
    for (const auto& ref : field_.squares) {
        Square* cell = ref.Get();
        if (!cell || !IsFree(*cell) || !Inside(CellPoint(*cell), area) || !Touches(*cell)) continue;
        cells.emplace_back(Value(*cell), CellPoint(*cell));
    }
    // Best first; equal values keep the cells' own order, so the choice repeats.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    // Cutting after the sort drops the least valuable cells only.
    if (cells.size() > kMaxCellAims) cells.resize(kMaxCellAims);

    std::vector<glm::vec2> aims;
    for (const auto& [value, point] : cells)
        aims.push_back(point);
    for (glm::vec2 point : Fan(launcher, area))
        aims.push_back(point);
    return aims;
}

// For each direction, the point where it crosses the bottom of the aim area, or the side of the area
// it meets first; directions that leave the area through its bottom corner are left out.
std::vector<glm::vec2> AimPolicy::Fan(glm::vec2 launcher, const AimArea& area) {
    std::vector<glm::vec2> points;
    for (float degrees = kFanFirst; degrees <= kFanLast; degrees += kFanStep) {
        const float radians = glm::radians(degrees);
        const glm::vec2 direction{std::cos(radians), std::sin(radians)};
        // The fan stays between 12 and 168 degrees, so the vertical part is at least about 0.2 and
        // the division is sound.
        const float toBottom = (area.low.y - launcher.y) / direction.y;
        const float side = direction.x > 0.0f ? area.high.x : area.low.x;
        // A nearly vertical direction meets no side; the huge distance makes the minimum below
        // pick the other one.
        const float toSide = std::abs(direction.x) > 1e-4f ? (side - launcher.x) / direction.x : 1.0e9f;
        // Half a unit past the bottom edge puts the point inside the area. With the launcher at
        // height -4, the edge at -3 and 30 degrees, the edge is 2 away, the distance 2.5 and the
        // point's height -2.75.
        const float distance = std::max(toBottom, 0.0f) + 0.5f;
        glm::vec2 point = launcher + direction * std::min(distance, toSide);
        // If the side in that example were only 1 away, the point would lie at -3.5, below the
        // edge, and be dropped.
        if (Inside(point, area)) points.push_back(point);
    }
    return points;
}
