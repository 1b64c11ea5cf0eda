#include "engine/physics/PhysicsSpace.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsSpace> g_space;
std::uint64_t g_lastId = 0;
StaticReset g_reset([] { g_space.reset(); });

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}

glm::vec2 ToGlm(b2Vec2 v) {
    return {v.x, v.y};
}

// Below one in this many colliders picked, sorting the picked ones beats reading the full list.
constexpr std::size_t kPickedShare = 8;

template <class T>
bool IsDestroyed(T& component) {
    return !Ref<T>(&component);
}

}  // namespace

PhysicsSpace::PhysicsSpace() : id_(++g_lastId) {}

// Swap-removal from a list whose entries remember their index.
template <class T>
void PhysicsSpace::Unlist(std::vector<T*>& list, T& entry) {
    if (entry.slot_ >= list.size() || list[entry.slot_] != &entry) return;
    list[entry.slot_] = list.back();
    list[entry.slot_]->slot_ = entry.slot_;
    list.pop_back();
}

PhysicsSpace& PhysicsSpace::Get() {
    if (!g_space) g_space.reset(new PhysicsSpace());
    return *g_space;
}

PhysicsSpace* PhysicsSpace::Find(std::uint64_t id) {
    return g_space && g_space->id_ == id ? g_space.get() : nullptr;
}

// A collider joins before it knows its object; by the next sync it has one.
void PhysicsSpace::Join(Collider2D& collider) {
    belowStale_ = true;
    collider.shape_.owner = &collider;
    world_.AddShape(collider.shape_);
    collider.space_ = id_;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
    Touch(collider);
}

void PhysicsSpace::Leave(Collider2D& collider) {
    SceneEpoch::AdvanceMove();
    Unlag(collider);
    Carry(collider, false);
    if (collider.touched_) std::erase(touched_, &collider);
    belowStale_ = true;
    world_.RemoveShape(collider.shape_);
    world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    Unlist(colliders_, collider);
}

void PhysicsSpace::Touch(Collider2D& collider) {
    SceneEpoch::AdvanceMove();
    if (collider.touched_) return;
    collider.touched_ = true;
    touched_.push_back(&collider);
}

void PhysicsSpace::Join(Rigidbody2D& rigidbody) {
    SceneEpoch::AdvanceMove();
    rigidbody.body_ = world_.CreateBody(b2_dynamicBody, glm::vec2(0.0f), 0.0f);
    rigidbody.space_ = id_;
    rigidbody.slot_ = bodies_.size();
    bodies_.push_back(&rigidbody);
    joinedBodies_.push_back(&rigidbody);
    ownersStale_ = true;
    ++bodiesEpoch_;
}

// The colliders it carried are among the carried ones, read again at the next sync.
void PhysicsSpace::Leave(Rigidbody2D& rigidbody) {
    SceneEpoch::AdvanceMove();
    world_.DestroyBody(rigidbody.body_);
    rigidbody.body_ = nullptr;
    Unlist(bodies_, rigidbody);
    std::erase(joinedBodies_, &rigidbody);
    ownersStale_ = true;
    ++bodiesEpoch_;
}

// A rigid body destroyed at once is still in memory until the end of the frame; its colliders leave
// it now, as they would once it is freed (they are among the carried colliders, read at every sync).
void PhysicsSpace::DropDestroyedBodies() {
    for (Rigidbody2D* rigidbody : bodies_) {
        if (!rigidbody->body_ || !IsDestroyed(*rigidbody)) continue;
        world_.DestroyBody(rigidbody->body_);
        rigidbody->body_ = nullptr;
        ownersStale_ = true;
        ++bodiesEpoch_;
    }
}

void PhysicsSpace::IndexBodyOwners() {
    if (!ownersStale_) return;
    bodyOwners_.clear();
    for (Rigidbody2D* rigidbody : bodies_) {
        if (rigidbody->body_ && rigidbody->gameObject())
            bodyOwners_.try_emplace(rigidbody->gameObject(), rigidbody);
    }
    ownersStale_ = false;
}

Rigidbody2D* PhysicsSpace::BodyOwnerOf(const Transform& transform) {
    IndexBodyOwners();
    if (bodyOwners_.empty()) return nullptr;
    for (const Transform* t = &transform; t; t = t->parent()) {
        const auto found = bodyOwners_.find(t->gameObject());
        if (found != bodyOwners_.end() && !IsDestroyed(*found->second)) return found->second;
    }
    return nullptr;
}

Rigidbody2D* PhysicsSpace::OwnerOf(const Collider2D& collider) {
    const std::uint64_t hierarchy = SceneEpoch::hierarchy();
    if (collider.ownerHierarchy_ != hierarchy || collider.ownerBodies_ != bodiesEpoch_) {
        collider.owner_ = BodyOwnerOf(*collider.transform());
        collider.ownerHierarchy_ = hierarchy;
        collider.ownerBodies_ = bodiesEpoch_;
    }
    return collider.owner_;
}

Collider2D* PhysicsSpace::LiveCollider(std::uint64_t serial) const {
    const PhysicsShape* shape = world_.FindShape(serial);
    return shape ? Ref<Collider2D>(shape->owner).Get() : nullptr;
}

// Nothing the world copies from the scene can have changed while the scene epoch stands where it
// stood at the last sync. While the layout stands too, only the listed transforms, the touched
// colliders and the rigid bodies that came or went changed anything, and the colliders elsewhere
// would read just what they read last time.
void PhysicsSpace::SyncTransforms() {
    const std::uint64_t epoch = SceneEpoch::current();
    if (epoch == syncedAt_) return;
    deferPoses_ = !HasSolidDynamicFixture();
    if (!deferPoses_) CatchUp(~std::uint32_t{0});
    DropDestroyedBodies();
    IndexBodyOwners();
    for (Rigidbody2D* rigidbody : bodies_)
        SyncBody(*rigidbody);
    if (SceneEpoch::hierarchy() != hierarchySyncedAt_) belowStale_ = true;
    if (SceneEpoch::layout() != layoutSyncedAt_) {
        SyncAllColliders();
    } else {
        SyncMovedColliders();
    }
    for (Rigidbody2D* rigidbody : bodies_)
        KeepWeight(*rigidbody);
    nestedBodies_ = NestsBodies();
    if (deferPoses_ && HasSolidDynamicFixture()) CatchUp(~std::uint32_t{0});
    PlaceSettled();
    syncedAt_ = epoch;
    hierarchySyncedAt_ = SceneEpoch::hierarchy();
    layoutSyncedAt_ = SceneEpoch::layout();
    Transform::ClearMoved();
}

void PhysicsSpace::SyncForQuery(std::uint32_t layerMask) {
    SyncTransforms();
    CatchUp(layerMask);
}

bool PhysicsSpace::HasSolidDynamicFixture() const {
    for (const Rigidbody2D* rigidbody : bodies_) {
        const b2Body* body = rigidbody->body_;
        if (!body || body->GetType() != b2_dynamicBody) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (!f->IsSensor()) return true;
        }
    }
    return false;
}

std::uint32_t PhysicsSpace::StepContactLayers() const {
    std::uint32_t layers = 0;
    for (const Rigidbody2D* rigidbody : bodies_) {
        const b2Body* body = rigidbody->body_;
        if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            layers |= matrix_.CollisionMask(PhysicsShape::Of(f)->settings.layer);
    }
    return layers;
}

template <class Due>
void PhysicsSpace::PlaceLaggingWhere(std::uint32_t layerMask, Due due) {
    for (std::uint32_t left = layerMask & laggingLayers_; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        std::vector<Collider2D*>& waiting = lagging_[static_cast<std::size_t>(layer)];
        std::erase_if(waiting, [this, &due](Collider2D* collider) {
            if (!due(*collider)) return false;
            PlaceLagging(*collider);
            return true;
        });
        if (waiting.empty()) laggingLayers_ &= ~(1u << layer);
    }
}

void PhysicsSpace::CatchUp(std::uint32_t layerMask) {
    PlaceLaggingWhere(layerMask, [](const Collider2D&) { return true; });
}

namespace {

// Beyond its own box, what a dynamic body's fixture may reach in a step: Box2D's fattening of the
// boxes it pairs by (0.1, and four times the step's motion) with room to spare.
constexpr float kReachSlack = 0.5f;
constexpr float kReachMotion = 4.0f;

// The radius around its body's origin that a collider's outline stays within.
float ExtentOf(const ShapeGeometry& geometry) {
    const float outline =
        geometry.kind == ShapeGeometry::Kind::Circle ? geometry.radius : 0.5f * glm::length(geometry.size);
    return glm::length(geometry.center) + outline;
}

}  // namespace

void PhysicsSpace::CatchUpNear(std::uint32_t layerMask, float dt) {
    if ((layerMask & laggingLayers_) == 0) return;
    reach_.clear();
    for (const Rigidbody2D* rigidbody : bodies_) {
        const b2Body* body = rigidbody->body_;
        if (!body || body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        const float margin = kReachSlack + kReachMotion * body->GetLinearVelocity().Length() * dt;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                const b2AABB& box = f->GetAABB(child);
                reach_.push_back({ToGlm(box.lowerBound) - margin, ToGlm(box.upperBound) + margin});
            }
        }
    }
    PlaceLaggingWhere(layerMask,
                      [this](const Collider2D& collider) { return NearADynamicFixture(collider); });
}

// Where its body stands now and where it belongs: either near a fixture's reach means it may take
// part in the step.
bool PhysicsSpace::NearADynamicFixture(const Collider2D& collider) const {
    struct Spot {
        glm::vec2 at;
        float extent;
    };
    Spot spots[2];
    int count = 0;
    const float applied = ExtentOf(collider.shape_.settings.geometry);
    if (const b2Body* body = collider.ownBody_) spots[count++] = {ToGlm(body->GetPosition()), applied};
    if (collider.postponed_) {
        // Not read since its transforms moved (and maybe scaled): where and how large they make it.
        const Placement2D at = Placement2D::Of(*collider.transform());
        spots[count++] = {at.point, std::max(applied, ExtentOf(collider.Outline(at.scale)))};
    } else {
        spots[count++] = {collider.posePoint_, applied};
    }
    for (const Reach& reach : reach_) {
        for (int i = 0; i < count; ++i) {
            const auto [at, extent] = spots[i];
            if (at.x + extent >= reach.low.x && at.x - extent <= reach.high.x &&
                at.y + extent >= reach.low.y && at.y - extent <= reach.high.y)
                return true;
        }
    }
    return false;
}

void PhysicsSpace::PlaceSettled() {
    const std::int64_t lastFrame = std::int64_t{Time::frameCount()} - 1;
    PlaceLaggingWhere(~std::uint32_t{0},
                      [lastFrame](const Collider2D& collider) { return collider.laggedAt_ < lastFrame; });
}

void PhysicsSpace::Lag(Collider2D& collider) {
    const int layer = collider.shape_.settings.layer;
    if (collider.lagLayer_ == layer) return;
    Unlag(collider);
    if (layer < 0 || layer >= static_cast<int>(lagging_.size())) {
        PlaceOwnBody(collider);
        return;
    }
    lagging_[static_cast<std::size_t>(layer)].push_back(&collider);
    laggingLayers_ |= 1u << layer;
    collider.lagLayer_ = layer;
}

void PhysicsSpace::Unlag(Collider2D& collider) {
    collider.postponed_ = false;
    if (collider.lagLayer_ < 0) return;
    std::erase(lagging_[static_cast<std::size_t>(collider.lagLayer_)], &collider);
    collider.lagLayer_ = -1;
}

void PhysicsSpace::SyncAllColliders() {
    belowRuns_.clear();
    below_.clear();
    belowStale_ = false;
    for (Collider2D* collider : touched_)
        collider->touched_ = false;
    touched_.clear();
    joinedBodies_.clear();
    for (Collider2D* collider : colliders_)
        Carry(*collider, SyncCollider(*collider));
}

void PhysicsSpace::Carry(Collider2D& collider, bool carried) {
    const bool listed = collider.carriedSlot_ != Collider2D::kNotCarried;
    if (carried == listed) return;
    if (carried) {
        collider.carriedSlot_ = carried_.size();
        carried_.push_back(&collider);
        return;
    }
    Collider2D* last = carried_.back();
    carried_[collider.carriedSlot_] = last;
    last->carriedSlot_ = collider.carriedSlot_;
    carried_.pop_back();
    collider.carriedSlot_ = Collider2D::kNotCarried;
}

// In the order of the full sync, so that the world sees the same changes in the same order: a few
// picked colliders are sorted, many are read off the full list.
void PhysicsSpace::SyncMovedColliders() {
    ++movedSyncs_;
    moved_.clear();
    if (belowStale_) {
        belowRuns_.clear();
        below_.clear();
        belowStale_ = false;
    }
    for (Collider2D* collider : carried_)
        Pick(*collider);
    for (Collider2D* collider : touched_) {
        collider->touched_ = false;
        Pick(*collider);
    }
    touched_.clear();
    for (const Rigidbody2D* rigidbody : joinedBodies_) {
        if (!rigidbody->gameObject()) continue;
        for (Collider2D* collider : CollidersBelow(*rigidbody->transform()))
            Pick(*collider);
    }
    joinedBodies_.clear();
    for (const Transform* transform : Transform::moved()) {
        if (!transform) continue;
        const bool full = !transform->movedOnly();
        for (Collider2D* collider : CollidersBelow(*transform))
            Pick(*collider, full);
    }
    if (moved_.size() * kPickedShare < colliders_.size()) {
        std::sort(moved_.begin(), moved_.end(),
                  [](const Collider2D* x, const Collider2D* y) { return x->slot_ < y->slot_; });
    } else {
        moved_.clear();
        for (Collider2D* collider : colliders_) {
            if (collider->pickedAt_ == movedSyncs_) moved_.push_back(collider);
        }
    }
    for (Collider2D* collider : moved_) {
        if (!collider->pickedFull_ && CanPostpone(*collider)) {
            Postpone(*collider);
        } else {
            Carry(*collider, SyncCollider(*collider));
        }
    }
}

void PhysicsSpace::Pick(Collider2D& collider, bool full) {
    if (collider.pickedAt_ == movedSyncs_) {
        collider.pickedFull_ = collider.pickedFull_ || full;
        return;
    }
    collider.pickedAt_ = movedSyncs_;
    collider.pickedFull_ = full;
    moved_.push_back(&collider);
}

// Only the transforms above it moved: it stays live on its layer, and while no rigid body carries it
// its own static body only has to be put where they take it, which waits like the placing of any
// static body.
bool PhysicsSpace::CanPostpone(const Collider2D& collider) {
    const int layer = collider.shape_.settings.layer;
    return deferPoses_ && collider.ownBody_ && collider.shape_.settings.live &&
           collider.shape_.settings.body == collider.ownBody_ && layer >= 0 &&
           layer < static_cast<int>(lagging_.size()) && !OwnerOf(collider);
}

void PhysicsSpace::Postpone(Collider2D& collider) {
    Lag(collider);
    collider.laggedAt_ = Time::frameCount();
    collider.postponed_ = true;
}

void PhysicsSpace::PlaceLagging(Collider2D& collider) {
    collider.lagLayer_ = -1;
    if (collider.postponed_) {
        collider.postponed_ = false;
        const bool defer = std::exchange(deferPoses_, false);
        Carry(collider, SyncCollider(collider));
        deferPoses_ = defer;
    }
    PlaceOwnBody(collider);
}

std::span<Collider2D* const> PhysicsSpace::CollidersBelow(const Transform& transform) {
    auto [run, fresh] = belowRuns_.try_emplace(&transform);
    if (fresh) {
        const std::size_t begin = below_.size();
        CollectCollidersBelow(transform);
        run->second = {begin, below_.size()};
    }
    return std::span<Collider2D* const>(below_).subspan(run->second.first,
                                                        run->second.second - run->second.first);
}

void PhysicsSpace::CollectCollidersBelow(const Transform& transform) {
    transform.gameObject()->AppendComponents(below_);
    for (int i = 0; i < transform.childCount(); ++i)
        CollectCollidersBelow(*transform.GetChild(i));
}

// Whether a rigid body sits below another one's object: when the outer body moves in a step, the
// inner one's transform moves with it, and the inner body has to follow it at the next sync.
bool PhysicsSpace::NestsBodies() {
    for (Rigidbody2D* rigidbody : bodies_) {
        const Transform* parent = rigidbody->gameObject() ? rigidbody->transform()->parent() : nullptr;
        if (rigidbody->body_ && parent && BodyOwnerOf(*parent)) return true;
    }
    return false;
}

// Box2D leaves a dynamic body without fixtures weightless (gravity and forces would not move it); it
// weighs 1 instead until colliders give it a mass.
void PhysicsSpace::KeepWeight(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    if (!body || body->GetType() != b2_dynamicBody || body->GetMass() > 0.0f) return;
    b2MassData unit;
    unit.mass = 1.0f;
    unit.center.SetZero();
    unit.I = 0.0f;
    body->SetMassData(&unit);
}

// A body follows its transform when something other than the physics moved it (the game, a tween, a
// moving parent). An unturned transform keeps the body's own angle, which may have gone round.
void PhysicsSpace::SyncBody(Rigidbody2D& rigidbody) {
    b2Body* body = rigidbody.body_;
    const GameObject* object = rigidbody.gameObject();
    if (!body || !object) return;
    const bool live = object->activeInHierarchy();
    if (body->IsEnabled() != live) body->SetEnabled(live);
    if (!live) return;
    const Placement2D now = Placement2D::Of(*object->transform());
    if (now == rigidbody.transformAtSync_) return;
    const float angle = now.angle == rigidbody.transformAtSync_.angle ? body->GetAngle() : now.angle;
    if (ToGlm(body->GetPosition()) != now.point || body->GetAngle() != angle)
        body->SetTransform(ToB2(now.point), angle);
    rigidbody.transformAtSync_ = now;
    rigidbody.bodyPositionAtSync_ = now.point;
    rigidbody.bodyAngleAtSync_ = angle;
}

bool PhysicsSpace::SyncCollider(Collider2D& collider) {
    collider.postponed_ = false;
    const GameObject* object = collider.gameObject();
    if (!object) return false;
    ShapeSettings wanted = collider.shape_.settings;
    wanted.live = collider.isActiveAndEnabled();
    bool carried = false;
    if (wanted.live) {
        if (Rigidbody2D* owner = OwnerOf(collider)) {
            carried = true;
            wanted.body = owner->body_;
            wanted.geometry = OutlineOn(collider, *owner);
        } else {
            const Placement2D at = Placement2D::Of(*object->transform());
            wanted.body = OwnBody(collider, at);
            wanted.geometry = collider.Outline(at.scale);
        }
        wanted.layer = object->layer();
        wanted.isTrigger = collider.isTrigger_;
    }
    world_.Apply(collider.shape_, wanted);
    if (deferPoses_ && wanted.live && !carried && !AtPose(collider)) {
        Lag(collider);
        collider.laggedAt_ = Time::frameCount();
    }
    if (wanted.live && wanted.body != collider.ownBody_ && collider.ownBody_) {
        world_.DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    return carried;
}

// The outline in the frame of the body that carries it: the collider's own object gives it directly,
// a child's is placed through the transforms in between.
ShapeGeometry PhysicsSpace::OutlineOn(const Collider2D& collider, const Rigidbody2D& owner) const {
    if (collider.gameObject() == owner.gameObject())
        return collider.Outline(Placement2D::Of(*collider.transform()).scale);
    const Placement2D at = Placement2D::Of(*collider.transform(), collider.offset());
    ShapeGeometry outline = collider.Outline(at.scale);
    const b2Transform& frame = owner.body_->GetTransform();
    outline.center = ToGlm(b2MulT(frame, ToB2(at.point)));
    outline.angle += at.angle - owner.body_->GetAngle();
    return outline;
}

// A collider without a rigid body sits on a static body placed and turned like its object (at
// once, or when something can see it).
b2Body* PhysicsSpace::OwnBody(Collider2D& collider, const Placement2D& at) {
    if (!collider.ownBody_) {
        collider.ownBody_ = world_.CreateBody(b2_staticBody, at.point, at.angle);
        collider.posePoint_ = at.point;
        collider.poseAngle_ = at.angle;
        return collider.ownBody_;
    }
    collider.posePoint_ = at.point;
    collider.poseAngle_ = at.angle;
    if (!deferPoses_) PlaceOwnBody(collider);
    return collider.ownBody_;
}

bool PhysicsSpace::AtPose(const Collider2D& collider) {
    const b2Body* body = collider.ownBody_;
    return !body ||
           (ToGlm(body->GetPosition()) == collider.posePoint_ && body->GetAngle() == collider.poseAngle_);
}

void PhysicsSpace::PlaceOwnBody(Collider2D& collider) {
    if (!AtPose(collider)) collider.ownBody_->SetTransform(ToB2(collider.posePoint_), collider.poseAngle_);
}

void PhysicsSpace::Simulate(float dt) {
    SyncTransforms();
    CatchUpNear(StepContactLayers(), dt);
    world_.Step(dt, Physics2D::gravity());
    for (Rigidbody2D* rigidbody : bodies_)
        WriteBack(*rigidbody);
    // The transforms now say what the bodies say, and the colliders they carry moved with them.
    if (!nestedBodies_) {
        syncedAt_ = SceneEpoch::current();
        Transform::ClearMoved();
    }
    // Callbacks may add or destroy colliders and run queries, which change the world's lists; the
    // events go round from a copy of their own.
    delivering_ = world_.events();
    for (const ContactEvent& event : delivering_) {
        Deliver(event, true);
        Deliver(event, false);
    }
}

// The body moved in the step: its transform takes the new position (keeping its depth) and the turn.
void PhysicsSpace::WriteBack(Rigidbody2D& rigidbody) {
    const b2Body* body = rigidbody.body_;
    if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody || !rigidbody.gameObject()) return;
    const glm::vec2 position = ToGlm(body->GetPosition());
    const float angle = body->GetAngle();
    if (position == rigidbody.bodyPositionAtSync_ && angle == rigidbody.bodyAngleAtSync_) return;
    Transform& transform = *rigidbody.transform();
    transform.SetPosition(glm::vec3(position, transform.position().z));
    if (angle != rigidbody.bodyAngleAtSync_) {
        const glm::quat turn =
            glm::angleAxis(angle - rigidbody.bodyAngleAtSync_, glm::vec3(0.0f, 0.0f, 1.0f));
        transform.SetRotation(turn * transform.rotation());
    }
    rigidbody.transformAtSync_ = Placement2D::Of(transform);
    rigidbody.bodyPositionAtSync_ = position;
    rigidbody.bodyAngleAtSync_ = angle;
}

}  // namespace engine
