/*
 * Gives physics tests a running engine whose frames advance the simulation by a known amount, plus
 * short builders for scene objects. A test first makes an object, then attaches colliders or a
 * body to it, and finally steps frames so that movement and contacts happen. The builders return
 * raw pointers for further setup and checks.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A fresh engine with the physics installed, frames of exactly one fixed step, and builders for the
// objects the physics tests put in it.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the physics is installed into the engine it prepares.
        EngineTest::SetUp();
        InstallPhysics();
    }

    static float Step() { return 0.02f; }

    // `count` frames of one fixed step each.
    void StepPhysics(int count = 1) { StepFrames(count, Step()); }

    static GameObject* Object(const std::string& name, glm::vec2 at, int layer = 0,
                              Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // The position is local, so under a parent `at` is relative to that parent and not a world
        // position.
        object->transform()->SetLocalPosition(glm::vec3(at, 0.0f));
        object->SetLayer(layer);
        return object;
    }

    static CircleCollider2D* AddCircle(GameObject* object, float radius, bool trigger = false) {
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return circle;
    }

    static BoxCollider2D* AddBox(GameObject* object, glm::vec2 size) {
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    static Rigidbody2D* AddBody(GameObject* object, float gravityScale = 1.0f,
                                glm::vec2 velocity = glm::vec2(0.0f)) {
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(gravityScale);
        body->SetVelocity(velocity);
        return body;
    }
};

}  // namespace engine::test
