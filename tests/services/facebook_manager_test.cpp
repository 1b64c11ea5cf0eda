/*
 * Covers the friend list that FacebookManager keeps in static state and the rule that one manager
 * holds THIS. Friends are added and given pictures through static calls, without a component; the
 * second test creates components to check enabling and the removal of a duplicate.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "services/FacebookManager.h"
#include "tests/support/EngineTest.h"

namespace {

using FacebookManagerTest = engine::test::EngineTest;

TEST_F(FacebookManagerTest, FriendsAreKeptOncePerUserAndGetTheirPictures) {
    FacebookManager::AddFriend({.userID = "1", .FacebookID = "a", .level = 4});
    FacebookManager::AddFriend({.userID = "2", .FacebookID = "b"});
    // The first entry of a user wins: this repeat of user 1 is ignored whole, so FacebookID stays
    // "a" and level stays 4.
    FacebookManager::AddFriend({.userID = "1", .FacebookID = "c", .level = 9});
    ASSERT_EQ(FacebookManager::Friends.size(), 2u);
    EXPECT_EQ(FacebookManager::Friends[0].FacebookID, "a");
    EXPECT_EQ(FacebookManager::Friends[0].level, 4);

    const auto picture =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0.f, 0.f, 4.f, 4.f}, {0.5f, 0.5f});
    FacebookManager::SetPicture("2", picture);
    // User 3 is not a friend, so this picture goes to nobody.
    FacebookManager::SetPicture("3", picture);
    EXPECT_FALSE(FacebookManager::Friends[0].picture);
    EXPECT_EQ(FacebookManager::Friends[1].picture, picture);
}

TEST_F(FacebookManagerTest, ASecondManagerRemovesItsOwnObject) {
    auto* first = engine::GameObject::Create("Friends")->AddComponent<FacebookManager>();
    first->FacebookEnable = true;
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_FALSE(first->FacebookEnable);
    EXPECT_EQ(first->status, "Ready");
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    const engine::Ref<engine::GameObject> second = engine::GameObject::Create("Friends");
    second->AddComponent<FacebookManager>();
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(FacebookManager::THIS.Get(), first);
}

}  // namespace
