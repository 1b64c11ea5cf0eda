#include "content/StartScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "meta/Init.h"
#include "services/AdMobManager.h"
#include "services/AdsEvents.h"
#include "services/AnalyticsManager.h"
#include "services/FBManager.h"
#include "tests/support/PlayTest.h"

namespace {

class ServicesLifetimeTest : public engine::test::PlayTest {};

// The first scene's loader brings the managers on its "Init" object; the play scene keeps them and
// makes no second set.
TEST_F(ServicesLifetimeTest, TheFirstSceneBringsTheManagersAndTheyOutliveItsScene) {
    engine::SceneManager::LoadScene(StartScene::kName);
    StepSeconds(Init::kDelaySeconds + 0.1f);
    ASSERT_TRUE(AdMobManager::instance);
    const engine::GameObject* services = AdMobManager::instance->gameObject();
    EXPECT_EQ(services->name(), "Init");
    EXPECT_EQ(AnalyticsManager::instance->gameObject(), services);
    EXPECT_TRUE(services->GetComponent<AdsEvents>());
    EXPECT_EQ(FBManager::instance->gameObject(), services);

    PlayShippedLevel(1);
    EXPECT_EQ(AdMobManager::instance->gameObject(), services);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdMobManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AnalyticsManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdsEvents>().size(), 1u);
}

// A level opened straight from the command line gets the same managers from the play scene.
TEST_F(ServicesLifetimeTest, APlaySceneWithoutThemMakesThem) {
    PlayShippedLevel(1);
    ASSERT_TRUE(AdMobManager::instance);
    EXPECT_EQ(AdMobManager::instance->gameObject()->name(), "Init");
    EXPECT_TRUE(AnalyticsManager::instance);
    PlayShippedLevel(2);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdMobManager>().size(), 1u);
}

}  // namespace
