/*
 * Answers circle overlaps on the bubbles' layer from one bucketed snapshot of the colliders, and
 * passes a question to the physics when the snapshot cannot settle it. Refresh compares scene
 * counts and, after a change, has Take copy the colliders and Bucket sort them into a grid.
 * OverlapCircleAll tries Answer, which leads to Lookup, and falls back to AskPhysics. All callers
 * share the single g_index. A question never retakes the snapshot, so after a scene change the
 * physics answers until Refresh is called.
 */
#include "field/BallOverlapIndex.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "field/Ball.h"

namespace {

constexpr int kBallMask = 1 << Ball::kLayerFieldBall;
// Far enough to take in every collider of the world.
constexpr float kEverywhere = 1.0e5f;
// The side of a bucket: a neighbour search looks into a few buckets each way.
constexpr float kBucketSide = 0.5f;
// A collider this close to a circle's edge may fall on either side of it by rounding alone.
constexpr float kEdgeSlack = 1.0e-3f;
// More buckets than this would mean a collider far off the field.
constexpr float kMostBuckets = 65536.0f;

BallOverlapIndex g_index;
engine::StaticReset g_reset([] { g_index = BallOverlapIndex(); });

}  // namespace

void BallOverlapIndex::Refresh() {
    if (g_index.epoch_ != engine::SceneEpoch::current()) g_index.Take();
}

void BallOverlapIndex::OverlapCircleAll(glm::vec2 point, float radius, std::vector<Hit>& hits) {
    if (!Answer(point, radius, hits)) AskPhysics(point, radius, hits);
}

bool BallOverlapIndex::Answer(glm::vec2 point, float radius, std::vector<Hit>& hits) {
    // The count is compared before the lookup because the entries hold plain collider pointers,
    // which must not be followed once the scene has changed.
    return g_index.epoch_ == engine::SceneEpoch::current() && g_index.Lookup(point, radius, hits);
}

void BallOverlapIndex::AskPhysics(glm::vec2 point, float radius, std::vector<Hit>& hits) {
    hits.clear();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(point, radius, kBallMask))
        hits.push_back({collider, collider->GetComponent<Ball>()});
}

void BallOverlapIndex::Take() {
    const std::vector<engine::Collider2D*> all =
        engine::Physics2D::OverlapCircleAll(glm::vec2(0.0f), kEverywhere, kBallMask);
    // Stored even if the snapshot turns out unusable below, so Refresh does not repeat the work
    // for the same scene.
    epoch_ = engine::SceneEpoch::current();
    usable_ = true;
    widest_ = 0.0f;
    entries_.clear();
    entries_.reserve(all.size());
    for (engine::Collider2D* collider : all) {
        const auto* circle = engine::ComponentType::Cast<const engine::CircleCollider2D>(collider);
        // One unsuitable collider rules out the whole index, since leaving it out would make
        // answers incomplete.
        if (!circle || circle->offset() != glm::vec2(0.0f)) {
            usable_ = false;
            return;
        }
        const engine::Transform* own = collider->transform();
        const glm::vec3 scale = own->lossyScale();
        // The larger axis sets the size, sign ignored: radius 0.5 at scale (1, -2) gives 1.0.
        const float radius = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
        widest_ = std::max(widest_, radius);
        entries_.push_back({glm::vec2(own->position()), radius, {collider, nullptr}});
    }
    Bucket();
}

void BallOverlapIndex::Bucket() {
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    // Starting from a real centre keeps the point (0, 0) from stretching the grid.
    if (!entries_.empty()) low = high = entries_.front().centre;
    for (const Entry& entry : entries_) {
        low = glm::min(low, entry.centre);
        high = glm::max(high, entry.centre);
    }
    const glm::vec2 extent = (high - low) / kBucketSide + 1.0f;
    // Written as a negation so that NaN is refused too, and tested in floats before the casts to
    // int. A width of 2.3 gives 5.6, cut to 5 columns; the farthest centre, at 4.6, falls into
    // column 4.
    if (!(extent.x * extent.y <= kMostBuckets)) {
        usable_ = false;
        return;
    }
    origin_ = low;
    columns_ = static_cast<int>(extent.x);
    rows_ = static_cast<int>(extent.y);
    std::vector<std::uint32_t> bucketOf(entries_.size());
    starts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const glm::vec2 cell = (entries_[i].centre - origin_) / kBucketSide;
        const int column = std::min(static_cast<int>(cell.x), columns_ - 1);
        const int row = std::min(static_cast<int>(cell.y), rows_ - 1);
        bucketOf[i] = static_cast<std::uint32_t>(row * columns_ + column);
        // Counted one place up, so that the running sum below yields start positions: buckets of
        // 2, 0 and 3 entries become 0, 2, 2, 5.
        ++starts_[bucketOf[i] + 1];
    }
    for (size_t b = 1; b < starts_.size(); ++b)
        starts_[b] += starts_[b - 1];
    bucketed_.resize(entries_.size());
    // The next free place in each bucket; filling in entry order keeps the physics' order within a
    // bucket.
    std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < entries_.size(); ++i)
        bucketed_[filled[bucketOf[i]]++] = static_cast<std::uint32_t>(i);
}

void BallOverlapIndex::Span(float at, float reach, float origin, int count, int& first, int& last) {
    const float from = std::floor((at - reach - origin) / kBucketSide);
    const float to = std::floor((at + reach - origin) / kBucketSide);
    // Clamped before the cast, as a float too large for an int must not be converted. With origin
    // 0, five buckets and a reach of 0.4 around 1.2, the span is 1 to 3.
    first = from < 0.0f ? 0 : (from >= static_cast<float>(count) ? count : static_cast<int>(from));
    last = to < 0.0f ? -1 : (to >= static_cast<float>(count) ? count - 1 : static_cast<int>(to));
}

// The physics meets a collider when its outline comes closer to the point than `radius` (or holds it).
bool BallOverlapIndex::Lookup(glm::vec2 point, float radius, std::vector<Hit>& hits) const {
    radius = std::max(radius, 0.0f);
    if (!usable_ || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius))
        return false;
    taken_.clear();
    // Buckets know only centres, so the search widens by the largest radius to find colliders that
    // reach in from outside.
    const float reach = radius + widest_ + kEdgeSlack;
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    Span(point.x, reach, origin_.x, columns_, firstColumn, lastColumn);
    Span(point.y, reach, origin_.y, rows_, firstRow, lastRow);
    for (int row = firstRow; row <= lastRow && firstColumn <= lastColumn; ++row) {
        const size_t rowStart = static_cast<size_t>(row * columns_);
        const std::uint32_t* from = bucketed_.data() + starts_[rowStart + static_cast<size_t>(firstColumn)];
        const std::uint32_t* to = bucketed_.data() + starts_[rowStart + static_cast<size_t>(lastColumn) + 1];
        for (; from < to; ++from) {
            const Entry& entry = entries_[*from];
            const glm::vec2 apart = entry.centre - point;
            const float outside = radius + entry.radius + kEdgeSlack;
            // The same limit as the gap test below, but on squares, which spares far colliders the
            // square root.
            if (glm::dot(apart, apart) >= outside * outside) continue;
            const float gap = glm::length(apart) - entry.radius;
            if (gap >= radius + kEdgeSlack) continue;
            // Too close to call. For radius 0.6, a gap of 0.55 is taken, while 0.5995 hands the
            // question to the physics. `hits` is still untouched here, as Answer promises.
            if (gap > radius - kEdgeSlack) return false;
            taken_.push_back(*from);
        }
    }
    // Buckets were visited row by row; sorting the indices restores the physics' order.
    std::sort(taken_.begin(), taken_.end());
    hits.clear();
    for (std::uint32_t i : taken_) {
        const Entry& entry = entries_[i];
        if (!entry.looked) {
            entry.hit.ball = entry.hit.collider->GetComponent<Ball>();
            entry.looked = true;
        }
        hits.push_back(entry.hit);
    }
    return true;
}
