#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(b2Vec2 v) {
    return {v.x, v.y};
}

void WriteGeometry(b2Shape* shape, const ShapeGeometry& g) {
    if (g.kind == ShapeGeometry::Kind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = ToB2(g.center);
        circle->m_radius = g.radius;
    } else {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(g.size.x * 0.5f, g.size.y * 0.5f, ToB2(g.center),
                                                      g.angle);
    }
}

bool WantsFixture(const ShapeSettings& s) {
    return s.live && s.body && !s.geometry.IsDegenerate();
}

}  // namespace

// Box2D's own filter has 16 category bits; the game's layers go up to 31, so the matrix decides.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix_.ShouldCollide(PhysicsShape::Of(a)->settings.layer,
                                     PhysicsShape::Of(b)->settings.layer);
    }

private:
    const LayerCollisionMatrix& matrix_;
};

// Keeps the relative velocity of each solid touch as the step begins, before the solver changes it
// (the continuous-collision pass calls PreSolve again later in the step; that call is not kept).
class PhysicsWorld::Listener : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        seen_.push_back({contact, static_cast<std::uint32_t>(seen_.size()), ToGlm(vb - va)});
    }

    // A new step begins (the list keeps its memory).
    void Clear() { seen_.clear(); }
    // After the step: each contact's first velocity can be looked up.
    void Index() {
        std::sort(seen_.begin(), seen_.end(), [](const Seen& x, const Seen& y) {
            return std::tie(x.contact, x.order) < std::tie(y.contact, y.order);
        });
    }
    // The relative velocity of the contact as the step began, if it was solved.
    const glm::vec2* Find(const b2Contact* contact) const {
        const auto first = std::lower_bound(seen_.begin(), seen_.end(), contact,
                                            [](const Seen& x, const b2Contact* c) { return x.contact < c; });
        return first != seen_.end() && first->contact == contact ? &first->velocity : nullptr;
    }

private:
    struct Seen {
        const b2Contact* contact;
        std::uint32_t order;
        glm::vec2 velocity;
    };
    std::vector<Seen> seen_;
};

PhysicsWorld::PhysicsWorld(const LayerCollisionMatrix& matrix)
    : matrix_(matrix),
      matrixVersion_(matrix.version()),
      filter_(std::make_unique<Filter>(matrix)),
      listener_(std::make_unique<Listener>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
    // A sleeping body would miss the touches of colliders that the game moves or enables under it.
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

b2Body* PhysicsWorld::CreateBody(b2BodyType type, glm::vec2 position, float angle) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(position);
    def.angle = angle;
    return world_->CreateBody(&def);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        PhysicsShape* shape = PhysicsShape::Of(f);
        shape->fixture = nullptr;
        shape->settings.body = nullptr;
    }
    world_->DestroyBody(body);
}

void PhysicsWorld::AddShape(PhysicsShape& shape) {
    shape.serial = nextSerial_++;
    shape.fixture = nullptr;
    shape.settings.body = nullptr;
    shapes_[shape.serial] = &shape;
}

void PhysicsWorld::RemoveShape(PhysicsShape& shape) {
    DestroyFixture(shape);
    shapes_.erase(shape.serial);
}

PhysicsShape* PhysicsWorld::FindShape(std::uint64_t serial) const {
    const auto it = shapes_.find(serial);
    return it == shapes_.end() ? nullptr : it->second;
}

void PhysicsWorld::Apply(PhysicsShape& shape, const ShapeSettings& wanted) {
    const bool wants = WantsFixture(wanted);
    if (wanted == shape.settings && (shape.fixture != nullptr) == wants) return;
    const ShapeSettings had = shape.settings;
    if (!wants) {
        DestroyFixture(shape);
    } else if (!shape.fixture || had.body != wanted.body || had.geometry.kind != wanted.geometry.kind) {
        DestroyFixture(shape);
        CreateFixture(shape, wanted);
    } else {
        if (had.geometry != wanted.geometry) Reshape(shape, wanted.geometry);
        if (had.isTrigger != wanted.isTrigger) shape.fixture->SetSensor(wanted.isTrigger);
        if (had.layer != wanted.layer) Refilter(shape.fixture);
    }
    shape.settings = wanted;
}

void PhysicsWorld::CreateFixture(PhysicsShape& shape, const ShapeSettings& wanted) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape* outline =
        wanted.geometry.kind == ShapeGeometry::Kind::Circle ? static_cast<b2Shape*>(&circle) : &box;
    WriteGeometry(outline, wanted.geometry);
    b2FixtureDef def;
    def.shape = outline;
    def.density = 1.0f;
    def.isSensor = wanted.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    shape.settings = wanted;
    shape.fixture = wanted.body->CreateFixture(&def);
}

void PhysicsWorld::DestroyFixture(PhysicsShape& shape) {
    if (!shape.fixture) return;
    shape.fixture->GetBody()->DestroyFixture(shape.fixture);
    shape.fixture = nullptr;
}

// A new outline on the same fixture keeps its contacts; the body re-reads its fixtures' bounds
// (and its mass) so that the next step and every query see the new size.
void PhysicsWorld::Reshape(PhysicsShape& shape, const ShapeGeometry& geometry) {
    WriteGeometry(shape.fixture->GetShape(), geometry);
    b2Body* body = shape.fixture->GetBody();
    if (body->GetType() == b2_dynamicBody) body->ResetMassData();
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsWorld::RefilterAll() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            Refilter(f);
    }
    matrixVersion_ = matrix_.version();
}

void PhysicsWorld::Refilter(b2Fixture* fixture) {
    fixture->Refilter();
    pairsToFind_ = true;
}

void PhysicsWorld::Step(float dt, glm::vec2 gravity) {
    if (matrixVersion_ != matrix_.version()) RefilterAll();
    // Box2D looks for the pairs of refiltered fixtures only after its next step; look now, so that
    // a layer change meets its new partners in this step like a new collider does.
    if (pairsToFind_) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    pairsToFind_ = false;
    listener_->Clear();
    world_->SetGravity(ToB2(gravity));
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    listener_->Index();
    CollectTouching();
    tracker_.Update(std::move(touching_));
}

void PhysicsWorld::CollectTouching() {
    touching_.clear();
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        const PhysicsShape* first = PhysicsShape::Of(c->GetFixtureA());
        const PhysicsShape* second = PhysicsShape::Of(c->GetFixtureB());
        ContactEvent e;
        e.isTrigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        const bool swapped = first->serial > second->serial;
        e.a = swapped ? second->serial : first->serial;
        e.b = swapped ? first->serial : second->serial;
        if (!e.isTrigger) {
            b2WorldManifold manifold;
            c->GetWorldManifold(&manifold);
            e.pointCount = c->GetManifold()->pointCount;
            for (int i = 0; i < e.pointCount; ++i)
                e.points[i] = ToGlm(manifold.points[i]);
            const float sign = swapped ? -1.0f : 1.0f;
            e.normal = sign * ToGlm(manifold.normal);
            if (const glm::vec2* v = listener_->Find(c)) e.relativeVelocity = sign * *v;
        }
        touching_.push_back(e);
    }
}

}  // namespace engine
