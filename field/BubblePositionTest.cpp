/*
 * Logs the offset between two objects and the angle between their positions as seen from the world
 * origin, which is not the direction from one to the other.
 */
#include "field/BubblePositionTest.h"

#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace {

// The angle in degrees between two position vectors; 0 when either is the origin.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN. Positions (1, 0, 0) and
    // (0, 2, 0) give 0 / 2 = 0, so 90 degrees.
    const float cosine = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

void BubblePositionTest::LogPlacement() const {
    if (!from || !to) {
        engine::LogWarning(ToString() + ": needs both objects to measure");
        return;
    }
    const glm::vec3 a = from->position();
    const glm::vec3 b = to->position();
    const glm::vec3 offset = b - a;
    std::ostringstream line;
    line << from->name() << " -> " << to->name() << ": offset (" << offset.x << ", " << offset.y << ", "
         << offset.z << "), angle " << AngleBetween(a, b);
    engine::Log(line.str());
}
