// The bubble's neighbours on the field.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "field/Ball.h"
#include "field/Square.h"

namespace {

constexpr float kNeighbourRadius = 0.6f;
constexpr float kNeighbourCellDistance = 0.72f;
constexpr size_t kMostNeighbours = 8;

}  // namespace

void Ball::connectNearBalls(bool firstInit) {
    const glm::vec2 here(transform()->position());
    const auto found = engine::Physics2D::OverlapCircleAll(here, kNeighbourRadius, 1 << kLayerFieldBall);
    nearBalls.clear();
    Square* ownCell = square();
    for (engine::Collider2D* collider : found) {
        Ball* other = collider->GetComponent<Ball>();
        if (!other || other == this || other->falling) continue;
        if (!firstInit) {
            // Without a cell on either side the list ends with what it has.
            Square* otherCell = other->square();
            if (!ownCell || !otherCell) break;
            const float apart =
                glm::distance(otherCell->transform()->position(), ownCell->transform()->position());
            if (apart > kNeighbourCellDistance) continue;
        }
        if (nearBalls.size() >= kMostNeighbours) break;
        nearBalls.emplace_back(other);
    }
    countNEarBalls = static_cast<int32_t>(nearBalls.size());
}
