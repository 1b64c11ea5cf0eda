/*
 * Measures the whole path and runs it as one tween, so the speed stays even across points at
 * unequal distances.
 */
#include "platform/levelmap/WaypointsMover.h"

#include <glm/geometric.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

void WaypointsMover::Walk(std::vector<glm::vec3> points, std::function<void()> arrived) {
    engine::Tweens::Kill(transform());
    float length = 0.f;
    glm::vec3 from = transform()->position();
    for (const glm::vec3& point : points) {
        length += glm::distance(from, point);
        from = point;
    }
    // 12 units at Speed 6 take 2 seconds; a zero or negative Speed gives duration 0 instead of a
    // division.
    const float duration = Speed > 0.f ? length / Speed : 0.f;
    engine::Tweens::Path(transform(), std::move(points), duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(arrived));
}
