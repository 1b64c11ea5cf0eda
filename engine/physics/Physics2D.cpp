/*
 * Forwards the game's physics calls to the current PhysicsSpace. Each query first syncs the space
 * for the layers in its mask, then asks the world with that same mask, and turns the shapes found
 * into their owning colliders. The single-result calls run the full query and take its first
 * entry, so they cost as much as the others.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSpace.h"

namespace engine {
namespace {

// The bit pattern is kept: kAllLayers, which is -1, becomes 32 set bits.
std::uint32_t MaskBits(int layerMask) {
    return static_cast<std::uint32_t>(layerMask);
}

// The space, brought up to date for a query of the layers in the mask.
PhysicsSpace& SyncedSpace(int layerMask) {
    PhysicsSpace& space = PhysicsSpace::Get();
    space.SyncForQuery(MaskBits(layerMask));
    return space;
}

// Copies each hit and replaces its shape with the owning collider, keeping the order, on which
// Nearest relies.
std::vector<RaycastHit2D> ToHits(const std::vector<ShapeHit>& found) {
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const ShapeHit& h : found)
        hits.push_back({h.point, h.normal, h.distance, h.fraction, h.shape->owner});
    return hits;
}

// Takes the front without comparing distances, so the list must already come nearest first. No
// hits give a default RaycastHit2D.
RaycastHit2D Nearest(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSpace::Get().matrix().IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsSpace::Get().matrix().GetIgnoreLayerCollision(a, b);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, int layerMask) {
    std::vector<Collider2D*> colliders;
    for (const PhysicsShape* shape :
         SyncedSpace(layerMask).world().OverlapCircle(point, radius, MaskBits(layerMask)))
        colliders.push_back(shape->owner);
    return colliders;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 point, float radius, int layerMask) {
    // The first entry is the earliest created collider, not the one nearest to the point.
    const std::vector<Collider2D*> colliders = OverlapCircleAll(point, radius, layerMask);
    return colliders.empty() ? nullptr : colliders.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                int layerMask) {
    return ToHits(SyncedSpace(layerMask).world().Raycast(origin, direction, distance, MaskBits(layerMask)));
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    return Nearest(RaycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask) {
    return ToHits(SyncedSpace(layerMask).world().Linecast(start, end, MaskBits(layerMask)));
}

RaycastHit2D Physics2D::Linecast(glm::vec2 start, glm::vec2 end, int layerMask) {
    return Nearest(LinecastAll(start, end, layerMask));
}

void Physics2D::SyncTransforms() {
    // All layer bits are set, so no layer is left out of this sync, unlike a query with a narrower
    // mask.
    PhysicsSpace::Get().SyncForQuery(~std::uint32_t{0});
}

}  // namespace engine
