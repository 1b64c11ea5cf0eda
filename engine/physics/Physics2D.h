#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The game's entry to 2D physics: the layer collision matrix and the queries. Every query first
// brings the world up to date with the scene, sees only enabled colliders on active objects whose
// layer is in `layerMask` (bit n for layer n), and meets triggers too. Overlaps come in collider
// creation order; casts nearest first, equal distances in creation order.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // (0, -9.81), scaled per body by its gravity scale.
    static glm::vec2 gravity() { return {0.0f, -9.81f}; }

    // Whether colliders on layers a and b make contacts (all pairs do until told otherwise).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Colliders that touch or lie within the circle; OverlapCircle gives the first of them.
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 point, float radius,
                                                     int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(glm::vec2 point, float radius, int layerMask = kAllLayers);

    // Colliders met along `direction` from `origin` within `distance`, and those holding the origin
    // (at distance 0). Raycast gives the nearest, or an empty hit.
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance = kInfinity, int layerMask = kAllLayers);
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);

    // The same along the segment from `start` to `end`.
    static std::vector<RaycastHit2D> LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask = kAllLayers);
    static RaycastHit2D Linecast(glm::vec2 start, glm::vec2 end, int layerMask = kAllLayers);

    // Brings the world up to date with the scene now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
