/*
 * Checks that one level counter outlives scene loads with its count intact, and that starting a
 * level raises the count by one. The count and the current instance are static members of
 * LevelCounter.
 */
#include "field/LevelCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlayTest.h"

namespace {

using engine::GameObject;

class LevelCounterTest : public engine::test::EngineTest {
protected:
    // A scene that brings its own counter, as the start-up objects do on every load.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene("counted",
                                            [] { GameObject::Create("Init")->AddComponent<LevelCounter>(); });
    }
};

TEST_F(LevelCounterTest, StartsAtZeroAndOneCounterSurvivesReloadsKeepingTheCount) {
    EXPECT_EQ(LevelCounter::levelsCounted, 0);
    engine::SceneManager::LoadScene("counted");
    StepFrames(2);
    // Keeps hold of the first counter, so the checks after each reload can tell survival from
    // replacement.
    const engine::Ref<LevelCounter> first = LevelCounter::THIS;
    ASSERT_TRUE(first);
    LevelCounter::levelsCounted = 3;

    for (int load = 0; load < 2; ++load) {
        engine::SceneManager::LoadScene("counted");
        StepFrames(2);
        EXPECT_EQ(LevelCounter::THIS, first);
        EXPECT_TRUE(first);
        // Each load creates another counter through the scene's builder, and that newcomer must be
        // gone after two frames.
        EXPECT_EQ(engine::Object::FindObjectsOfType<LevelCounter>().size(), 1u);
    }
    EXPECT_EQ(LevelCounter::levelsCounted, 3);
}

}  // namespace

namespace engine::test {
namespace {

using LevelStartCountTest = PlayTest;

TEST_F(LevelStartCountTest, TheFieldControllerCountsEachLevelStart) {
    PlayShippedLevel(1);
    StepFrames(1);
    // Here the count comes from the level's own start; the test never writes it.
    EXPECT_EQ(LevelCounter::levelsCounted, 1);
}

}  // namespace
}  // namespace engine::test
