/*
 * Checks the play scene as it stands once a level is running: the objects other code can reach by
 * name, the links between the launcher cells, the states passed through at level start, and the
 * physics and drawing layers. GameSceneTest starts level 1 before each test body, so those tests
 * only read the scene, mostly through Lookup. LevelStartTest uses the plain play fixture instead,
 * because its handler has to be listening before a level starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "content/GameSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

namespace engine::test {
namespace {

class GameSceneTest : public PlayTest {
protected:
    // The base fixture comes up first, and only then is the level started on top of it.
    void SetUp() override {
        PlayTest::SetUp();
        PlayShippedLevel(1);
    }

    // A scene object by name or path from a root object, found also when it is inactive.
    static GameObject* Lookup(const std::string& path) {
        // "Canvas/OutOfMoves" splits into the root "Canvas" and the rest "OutOfMoves". Without a
        // slash the position is npos, and substr(0, npos) gives the whole name.
        const std::size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        // This return has to come before the rest of the path is cut: npos + 1 wraps to 0, so a
        // bare name would otherwise be searched for below its own object.
        if (root == nullptr || slash == std::string::npos) return root;
        // The inactive entries in the table below are children of Canvas, so they are reached
        // through their parent's transform and not through GameObject::Find.
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(GameSceneTest, ObjectsFoundByNameExistWithTheirLayersTagsAndColliders) {
    enum class Shape { None, Box, Circle };
    // One row of the table. The collider field names the single shape the object may carry, and
    // None demands that it has neither a box nor a circle.
    struct Expected {
        const char* path;
        int layer;
        const char* tag;
        Shape collider;
        bool active;
    };
    const Expected objects[] = {
        {"Main Camera", 0, "MainCamera", Shape::None, true},
        {"Creator", 0, "Untagged", Shape::None, true},
        {"-Meshes", 0, "Untagged", Shape::None, true},
        {"-Meshes/-Ball", 0, "Untagged", Shape::None, true},
        {"-Meshes/TopBorder", GameLayers::kBorder, "Untagged", Shape::Box, true},
        {"-Destroy", 0, "Untagged", Shape::None, true},
        {"-Fall", 0, "Untagged", Shape::None, true},
        {"-Rotating", 0, "Untagged", Shape::None, true},
        {"CanvasScore", 0, "Untagged", Shape::None, true},
        {"Canvas/TopLine", 0, "Untagged", Shape::None, true},
        {"Canvas/OutOfMoves", 0, "Untagged", Shape::None, false},
        {"Canvas/LevelCleared", 0, "Untagged", Shape::None, false},
        {"LeftLine", GameLayers::kBorder, "Untagged", Shape::Box, true},
        {"RightLine", GameLayers::kBorder, "Untagged", Shape::Box, true},
        {"GameOverBorder", GameLayers::kLineBorder, "Untagged", Shape::Box, true},
        {"borderForRoundedLevels", GameLayers::kLineBorder, "Untagged", Shape::Box, true},
        {"RemoveLine", GameLayers::kRemoving, "Untagged", Shape::Box, true},
        {"boxCatapult", GameLayers::kMesh, "Untagged", Shape::Circle, true},
        {"boxSecond", GameLayers::kMesh, "Untagged", Shape::Circle, true},
        {"boxFirst", GameLayers::kMesh, "Untagged", Shape::Circle, true},
    };
    for (const Expected& expected : objects) {
        SCOPED_TRACE(expected.path);
        GameObject* object = Lookup(expected.path);
        // Fatal, because the lines below dereference the object; a missing one ends the whole
        // test, while the other mismatches are gathered over all rows.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->layer(), expected.layer);
        EXPECT_EQ(object->tag(), expected.tag);
        // This is the object's own flag, so an inactive parent would not change the result.
        EXPECT_EQ(object->activeSelf(), expected.active);
        // Both shapes are compared for every row, so a Box row fails when its box is missing and
        // also when a circle is present.
        EXPECT_EQ(object->GetComponent<BoxCollider2D>() != nullptr, expected.collider == Shape::Box);
        EXPECT_EQ(object->GetComponent<CircleCollider2D>() != nullptr, expected.collider == Shape::Circle);
    }
    // The bare name and the full path must lead to the same object. A second "-Ball" that the
    // search by name met first would fail here.
    EXPECT_EQ(GameObject::Find("-Ball"), Lookup("-Meshes/-Ball"));
    EXPECT_NE(Lookup("Creator")->GetComponent<creatorBall>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<GameEvent>(), nullptr);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_NE(Camera::main()->GetComponent<mainscript>(), nullptr);
    // The particle system is expected on child 0, so the order of children under LevelCleared
    // matters, not just their presence.
    EXPECT_NE(
        Lookup("Canvas/LevelCleared")->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>(),
        nullptr);
    // The launcher cells feed each other: the catapult from the second, the second from the first.
    auto* catapult = Lookup("boxCatapult")->GetComponent<Square>();
    auto* second = Lookup("boxSecond")->GetComponent<Square>();
    ASSERT_NE(catapult, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Lookup("boxFirst")->GetComponent<Square>(), nullptr);
    // The links hold the cell's GameObject, not its Square, hence the comparison with the
    // looked-up object itself.
    EXPECT_EQ(catapult->boxSecond.Get(), Lookup("boxSecond"));
    EXPECT_EQ(second->boxFirst.Get(), Lookup("boxFirst"));
    EXPECT_NE(catapult->aim_boost_effect.Get(), nullptr);
    // The wheel is the first child of the third slot, hidden until the extra-switch boost shows it.
    EXPECT_FALSE(Lookup("boxFirst")->transform()->GetChild(0)->gameObject()->activeSelf());
}

// The field controller starts the level at WaitForPopup before the field builder starts: a Round
// level, which does not move its field, then waits at PrePlayBanner at once, and a Top level once
// its field has moved into place.
using LevelStartTest = PlayTest;

TEST_F(LevelStartTest, LevelsWaitForThePrePlayBannerOnceTheirFieldIsInPlace) {
    // The seconds field is how long the field may take to get into place: none for the Round
    // level, three seconds for the Top level.
    struct Case {
        int level;
        const char* target;
        float seconds;
    };
    std::vector<GameState> seen;
    // Subscribed before any level is played, since with a wait of 0 s the Round level's banner
    // state may come while the level is still being started.
    GameEvent::OnStatus.Add(
        GameEvent::GameStatusHandler::FromCallable([&seen](GameState status) { seen.push_back(status); }));
    for (const Case& c : {Case{4, "Round", 0.f}, Case{1, "Top", 3.f}}) {
        SCOPED_TRACE(c.target);
        // Drops the states of the case before, so that the banner seen on level 4 cannot satisfy
        // the check for level 1.
        seen.clear();
        PlayShippedLevel(c.level);
        StepSeconds(c.seconds);
        ASSERT_NE(GameEvent::Instance.Get(), nullptr);
        // Play follows the banner a frame later.
        EXPECT_NE(std::find(seen.begin(), seen.end(), GameState::PrePlayBanner), seen.end());
    }
}

TEST_F(GameSceneTest, LayersAreNamedAndTheShotMeetsBubblesCellsAndBorders) {
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Mesh"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("NewBall"), 17);
    // Only a non-negative index is asked for, so these two layers may be renumbered without
    // failing here, unlike the three above.
    EXPECT_GE(LayerMask::NameToLayer("Border"), 0);
    EXPECT_GE(LayerMask::NameToLayer("LineBorder"), 0);
    // A mask has one bit per layer: 1 << 9 is 512 for Ball and 1 << 10 is 1024 for Mesh.
    EXPECT_EQ(LayerMask::GetMask("Ball", "Mesh"), 512 | 1024);

    // The query tells whether a pair is ignored, so false means that the new ball does collide
    // with that layer.
    for (int met : {GameLayers::kBall, GameLayers::kMesh, GameLayers::kBorder, GameLayers::kLineBorder}) {
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(GameLayers::kNewBall, met)) << met;
    }
    // A falling bubble must pass through everything, so all layer indices are tried, its own
    // included.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(GameLayers::kFalling, layer)) << layer;
    }
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(GameLayers::kBall, GameLayers::kBall));
}

TEST_F(GameSceneTest, SortingLayersDrawBackgroundFieldBubblesParticlesThenInterface) {
    const char* order[] = {GameSortingLayers::kBackground, GameSortingLayers::kField,
                           GameSortingLayers::kBalls, GameSortingLayers::kParticles, GameSortingLayers::kUi};
    // Starts at 1 to compare each layer with the one before it. The comparison is strict, so two
    // layers that share a rank fail as well.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_TRUE(SortingLayers::Has(order[i])) << order[i];
        EXPECT_LT(SortingLayers::RankOf(order[i - 1]), SortingLayers::RankOf(order[i])) << order[i];
    }
    // Compares the text, not the pointers, and pins the exact name: changing the constant alone
    // fails here.
    EXPECT_STREQ(GameSortingLayers::kParticles, "New Layer 1");
}

}  // namespace
}  // namespace engine::test
