/*
 * Tests four small field helpers against real engine objects: the null filters, the clone
 * function, the bubble position check and the level background. Each test builds its own objects
 * and compares either a returned value or a captured log line. Log captures are opened before the
 * call that should write, since the message is part of the result being checked.
 */
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "field/BubblePositionTest.h"
#include "field/CloneExtensions.h"
#include "field/LevelBackground.h"
#include "field/NullFilterExtensions.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

using HelpersTest = engine::test::EngineTest;

// Refs to objects that have gone count as empty, like null pointers and empty optionals.
TEST_F(HelpersTest, NullFiltersSeeDestroyedObjectsAsEmpty) {
    GameObject* kept = GameObject::Create("kept");
    GameObject* gone = GameObject::Create("gone");
    // One entry of each sort: a destroyed target, a Ref that never had one, and a live one. The
    // first is still alive here and becomes empty only through the destruction below.
    const std::vector<Ref<GameObject>> refs{Ref<GameObject>(gone), Ref<GameObject>(), Ref<GameObject>(kept)};
    engine::Object::DestroyImmediate(gone);

    EXPECT_EQ(NullFilterExtensions::WhereNotNull(refs), std::vector<Ref<GameObject>>{Ref<GameObject>(kept)});
    EXPECT_FALSE(NullFilterExtensions::AllNull(refs));
    engine::Object::DestroyImmediate(kept);
    EXPECT_TRUE(NullFilterExtensions::AllNull(refs));
    EXPECT_TRUE(NullFilterExtensions::WhereNotNull(refs).empty());

    // Zero is a value, not an absence, so the filter must keep it and drop just the two empty
    // optionals.
    const std::vector<std::optional<int>> numbers{std::nullopt, 0, std::nullopt, 4};
    EXPECT_EQ(NullFilterExtensions::WhereNotNull(numbers), (std::vector<std::optional<int>>{0, 4}));
    // An empty list counts as all null, as there is no entry to contradict it.
    EXPECT_TRUE(NullFilterExtensions::AllNull(std::vector<GameObject*>{}));
}

TEST_F(HelpersTest, CloneGivesAnIndependentCopy) {
    std::vector<int> list{3, 1, 2};
    std::vector<int> copy = CloneExtensions::Clone(list);
    // Changing the source after the copy shows that the two share no storage.
    list.push_back(9);
    EXPECT_EQ(copy, (std::vector<int>{3, 1, 2}));
}

TEST_F(HelpersTest, PositionCheckLogsTheOffsetAndTheAngleBetweenThePositions) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // The offset is to minus from: (0 - 1, 2 - 0, 0) = (-1, 2, 0). The angle is taken between the
    // two position vectors as seen from the origin, here the x and y axes, hence 90; it is not the
    // direction of the offset.
    a->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    b->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    auto* check = GameObject::Create("Check")->AddComponent<BubblePositionTest>();
    check->from = a->transform();
    check->to = b->transform();

    engine::logging::Capture log;
    StepFrames(1);
    EXPECT_TRUE(log.Contains("A -> B: offset (-1, 2, 0), angle 90")) << log.entries().size();
}

TEST_F(HelpersTest, LevelBackgroundShowsTheNamedBackgroundSprite) {
    GameObject* object = GameObject::Create("Background");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* background = object->AddComponent<LevelBackground>();
    background->imageName = "level_3";
    background->LoadImage();
    // The sprite path is the folder "Background/" followed by imageName.
    EXPECT_EQ(renderer->sprite(), engine::Resources::LoadSprite("Background/level_3"));

    engine::logging::Capture log;
    // Without a SpriteRenderer on the same object, LoadImage has nowhere to put the sprite and
    // must warn instead of failing.
    auto* bare = GameObject::Create("Bare")->AddComponent<LevelBackground>();
    bare->imageName = "level_3";
    bare->LoadImage();
    EXPECT_TRUE(log.Contains("no sprite renderer", engine::LogLevel::Warning));
}

}  // namespace
