/*
 * Instantiates the content templates and checks that the copies carry the names, tags, layers,
 * components and child objects expected of them. Make loads a template by path and returns a new
 * instance, and Child then reaches into it by a path relative to that instance. Most tests look at
 * the instance as it is created; the last one steps time to see an effect remove itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameLayers.h"
#include "content/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/AutoDestroy.h"
#include "field/Ball.h"
#include "field/ColorManager.h"
#include "field/FlyBallAnimation.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "tests/support/PlayTest.h"

namespace engine::test {
namespace {

class TemplatesTest : public PlayTest {
protected:
    static GameObject* Make(const char* path) {
        const Template* original = Resources::LoadTemplate(path);
        // A fatal assertion can't be used in a function that returns a value, so a missing
        // template is recorded as a failure and null is returned. Tests that go on to use the
        // object assert it themselves.
        EXPECT_NE(original, nullptr) << path;
        return original ? Object::Instantiate(original) : nullptr;
    }

    static GameObject* Child(GameObject* object, const char* path) {
        Transform* found = object->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
};

// The contact rules and the destroyed-bubble layer recognise bubbles by their object's name.
TEST_F(TemplatesTest, BubbleIsNamedBallAndCarriesItsComponents) {
    GameObject* bubble = Make(Templates::kBall);
    ASSERT_NE(bubble, nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "ball7" gives 0, while "fireball" gives npos.
    EXPECT_EQ(bubble->name().rfind("ball", 0), 0u) << bubble->name();
    EXPECT_EQ(bubble->name().find("bug"), std::string::npos);
    EXPECT_EQ(bubble->tag(), "Ball");
    EXPECT_NE(bubble->GetComponent<bouncer>(), nullptr);
    EXPECT_NE(bubble->GetComponent<ColorManager>(), nullptr);
    EXPECT_NE(bubble->GetComponent<CircleCollider2D>(), nullptr);
    EXPECT_NE(bubble->GetComponent<SpriteRenderer>(), nullptr);
    const Ball* ball = bubble->GetComponent<Ball>();
    ASSERT_NE(ball, nullptr);
    ASSERT_GE(ball->boosts.size(), 7u);
    // Each boost picture must exist as an SVG under Sprites/, so a name added to the list without
    // its artwork fails with that name in the message.
    for (const std::string& picture : ball->boosts) {
        EXPECT_TRUE(Resources::Find("Sprites/" + picture, ".svg").has_value()) << picture;
    }
    EXPECT_FALSE(ball->fireBall);
    // The reference to the animation must already be filled in on a new instance; it is asserted
    // because the next line goes through it.
    ASSERT_NE(ball->anim.Get(), nullptr);
    EXPECT_NE(ball->anim->GetClip("animal_idle"), nullptr);
}

TEST_F(TemplatesTest, CellIsASquareOnTheMeshLayer) {
    GameObject* cell = Make(Templates::kCell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->layer(), GameLayers::kMesh);
    EXPECT_EQ(cell->tag(), "Mesh");
    EXPECT_NE(cell->GetComponent<Square>(), nullptr);
    EXPECT_NE(cell->GetComponent<CircleCollider2D>(), nullptr);
}

TEST_F(TemplatesTest, BatHasAnArmatureWithItsMoods) {
    GameObject* bat = Make(Templates::kBat);
    ASSERT_NE(bat, nullptr);
    GameObject* body = Child(bat, "Armature");
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->GetComponent<FlyBallAnimation>(), nullptr);
    auto* armature = body->GetComponent<Armature>();
    ASSERT_NE(armature, nullptr);
    // These names are matched as text, so renaming an animation in the armature needs the same
    // change here.
    for (const char* mood : {"blink", "lookleft", "lookright", "fly", "stay"}) {
        EXPECT_TRUE(armature->HasAnimation(mood)) << mood;
    }
}

TEST_F(TemplatesTest, EffectsAndWindowsHaveTheirParts) {
    EXPECT_NE(Make(Templates::kTargetStar)->GetComponent<SpriteRenderer>(), nullptr);
    GameObject* explosion = Make(Templates::kExplosion);
    EXPECT_NE(explosion->GetComponent<ParticleSystem>(), nullptr);
    EXPECT_NE(explosion->GetComponent<AutoDestroy>(), nullptr);
    EXPECT_NE(Make(Templates::kFireOn)->GetComponent<ParticleSystem>(), nullptr);
    EXPECT_NE(Child(Make(Templates::kColorCloud), "yun_rongse"), nullptr);

    GameObject* info = Make(Templates::kBubbleInfoWin);
    // Both children are asserted first, because the component checks below go through them.
    ASSERT_NE(Child(info, "Image/Text"), nullptr);
    ASSERT_NE(Child(info, "Image/Image"), nullptr);
    EXPECT_NE(Child(info, "Image/Text")->GetComponent<Text>(), nullptr);
    EXPECT_NE(Child(info, "Image/Image")->GetComponent<Image>(), nullptr);
}

// A popped bubble's sparks clean themselves up.
TEST_F(TemplatesTest, ExplosionRemovesItselfAfterItsBurst) {
    // Held by Ref and not by a plain pointer: the Ref reads as null once the object is destroyed,
    // while a plain pointer would be left dangling.
    Ref<GameObject> explosion = Make(Templates::kExplosion);
    StepSeconds(0.5f);
    EXPECT_NE(explosion.Get(), nullptr);
    // The total is now 1.1 s, so the effect has to disappear somewhere between 0.5 s and 1.1 s
    // after it was made.
    StepSeconds(0.6f);
    EXPECT_EQ(explosion.Get(), nullptr);
}

}  // namespace
}  // namespace engine::test
