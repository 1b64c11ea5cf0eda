// The queries of the physics world: overlaps, rays and segments, in a fixed order.
#include <algorithm>
#include <cmath>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Half the side of the box searched around a point.
constexpr float kPointSlop = 1e-4f;

// A layer outside 0 to 31 matches no mask. The range is tested before the shift because shifting a
// 32-bit value by a negative count or by 32 or more is undefined. Mask 8 admits layer 3 alone.
bool InMask(const PhysicsShape& shape, std::uint32_t mask) {
    const int layer = shape.settings.layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// `point` in the frame of the body that carries `fixture`.
glm::vec2 ToBodyFrame(const b2Fixture* fixture, glm::vec2 point) {
    // The inverse body transform only turns and moves the point, so distances measured in the body
    // frame can be compared with world lengths.
    const b2Vec2 local = b2MulT(fixture->GetBody()->GetTransform(), b2Vec2(point.x, point.y));
    return {local.x, local.y};
}

b2AABB BoxAround(glm::vec2 center, float halfSide) {
    b2AABB box;
    box.lowerBound = {center.x - halfSide, center.y - halfSide};
    box.upperBound = {center.x + halfSide, center.y + halfSide};
    return box;
}

// Every live shape in the mask whose fixture passes `test`.
template <typename Test>
class Gather : public b2QueryCallback {
public:
    Gather(std::uint32_t mask, Test test) : mask_(mask), test_(test) {}

    bool ReportFixture(b2Fixture* fixture) override {
        PhysicsShape* shape = PhysicsShape::Of(fixture);
        if (InMask(*shape, mask_) && test_(fixture, *shape)) found.push_back(shape);
        // True keeps the query going; false would end it at this fixture.
        return true;
    }

    std::vector<PhysicsShape*> found;

private:
    std::uint32_t mask_;
    Test test_;
};

class RayHits : public b2RayCastCallback {
public:
    RayHits(std::uint32_t mask, float length, const std::vector<ShapeHit>& skip)
        : mask_(mask), length_(length), skip_(skip) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        PhysicsShape* shape = PhysicsShape::Of(fixture);
        // Minus 1 makes Box2D pass over this fixture and carry on, where 0 would end the whole
        // cast.
        if (!InMask(*shape, mask_) || Skipped(shape)) return -1.0f;
        // The distance holds because the ray runs exactly length_ units: with length 10, fraction
        // 0.25 gives 2.5.
        hits.push_back({shape, {point.x, point.y}, {normal.x, normal.y}, fraction * length_, fraction});
        // Returning 1 leaves the ray at full length so that farther fixtures are reported too;
        // returning the fraction would clip it there.
        return 1.0f;
    }

    std::vector<ShapeHit> hits;

private:
    bool Skipped(const PhysicsShape* shape) const {
        return std::any_of(skip_.begin(), skip_.end(), [&](const ShapeHit& h) { return h.shape == shape; });
    }

    std::uint32_t mask_;
    float length_;
    // Refers to the caller's list, which must not change while the ray is cast.
    const std::vector<ShapeHit>& skip_;
};

bool BySerial(const PhysicsShape* x, const PhysicsShape* y) {
    return x->serial < y->serial;
}

bool NearestFirst(const ShapeHit& x, const ShapeHit& y) {
    // Hits at the start all have distance 0, so the serial decides their order.
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.shape->serial < y.shape->serial;
}

glm::vec2 UnitOrZero(glm::vec2 v) {
    const float length = glm::length(v);
    // Zero, infinite and NaN lengths all give the zero vector, which Cast takes as having no
    // direction.
    return length > 0.0f && std::isfinite(length) ? v / length : glm::vec2(0.0f);
}

}  // namespace

std::vector<PhysicsShape*> PhysicsWorld::OverlapCircle(glm::vec2 center, float radius,
                                                       std::uint32_t layerMask) const {
    radius = std::max(radius, 0.0f);
    auto touches = [center, radius](const b2Fixture* fixture, const PhysicsShape& shape) {
        const float gap = shape.settings.geometry.DistanceTo(ToBodyFrame(fixture, center));
        // The first test keeps a shape with gap 0 when the radius is 0. Otherwise the edge is
        // excluded: at radius 2, a gap of 1.9 counts and a gap of 2 does not.
        return gap <= 0.0f || gap < radius;
    };
    Gather<decltype(touches)> gather(layerMask, touches);
    // The box only picks candidates by their bounds; the exact test above decides.
    world_->QueryAABB(&gather, BoxAround(center, radius + kPointSlop));
    std::sort(gather.found.begin(), gather.found.end(), BySerial);
    // A member is not moved out implicitly on return, so without the move the list would be
    // copied.
    return std::move(gather.found);
}

std::vector<ShapeHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                            std::uint32_t layerMask) const {
    // NaN is handled first because clamp would let it through. Infinity becomes kLongestCast and a
    // negative distance 0.
    const float length = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, kLongestCast);
    return Cast(origin, UnitOrZero(direction), length, layerMask);
}

std::vector<ShapeHit> PhysicsWorld::Linecast(glm::vec2 start, glm::vec2 end, std::uint32_t layerMask) const {
    const glm::vec2 span = end - start;
    // A longer segment is cut short and fractions then refer to the cut cast: on a span of 200000,
    // a hit at 50000 has fraction 0.5.
    return Cast(start, UnitOrZero(span), std::min(glm::length(span), kLongestCast), layerMask);
}

// Box2D ignores a shape that holds the start of a ray, so those are found first, at the start.
std::vector<ShapeHit> PhysicsWorld::Cast(glm::vec2 start, glm::vec2 direction, float length,
                                         std::uint32_t layerMask) const {
    std::vector<ShapeHit> hits = ShapesAt(start, direction, layerMask);
    const bool hasDirection = direction != glm::vec2(0.0f);
    // Box2D needs a ray of non-zero length; without one, only the shapes at the start are
    // returned.
    if (hasDirection && length > 0.0f) {
        const glm::vec2 end = start + direction * length;
        // Passing the start hits keeps a shape from being listed twice. They are joined with the
        // ray's hits only after the cast, since the ray still reads this list.
        RayHits ray(layerMask, length, hits);
        world_->RayCast(&ray, {start.x, start.y}, {end.x, end.y});
        hits.insert(hits.end(), ray.hits.begin(), ray.hits.end());
    }
    std::sort(hits.begin(), hits.end(), NearestFirst);
    return hits;
}

std::vector<ShapeHit> PhysicsWorld::ShapesAt(glm::vec2 point, glm::vec2 direction,
                                             std::uint32_t layerMask) const {
    auto holds = [point](const b2Fixture* fixture, const PhysicsShape& shape) {
        return shape.settings.geometry.Contains(ToBodyFrame(fixture, point));
    };
    Gather<decltype(holds)> gather(layerMask, holds);
    world_->QueryAABB(&gather, BoxAround(point, kPointSlop));
    std::vector<ShapeHit> hits;
    // The order does not matter here because Cast sorts. With a zero direction the normal is zero
    // as well.
    for (PhysicsShape* shape : gather.found)
        hits.push_back({shape, point, -direction, 0.0f, 0.0f});
    return hits;
}

}  // namespace engine
