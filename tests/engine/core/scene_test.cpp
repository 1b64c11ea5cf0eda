/*
 * Tests how SceneManager swaps scenes: when the old one is torn down, when the new one is built,
 * what survives and who is told. Probes and listeners write lines to a shared Journal(), which the
 * order tests clear after their setup and then compare with the expected lines. LoadScene only
 * requests a load; the swap happens at the end of a frame, so the tests step a frame before they
 * look at the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Hears the scene-loaded notification while it is enabled, as a holder inside the new scene does.
class SceneListener : public Probe {
protected:
    void OnEnable() override {
        // The base call writes the OnEnable line that the order test expects ahead of the loaded
        // line.
        Probe::OnEnable();
        id_ = SceneManager::AddSceneLoadedListener(
            [this](const std::string& scene) { Journal().push_back(name() + ":loaded " + scene); });
    }
    void OnDisable() override {
        // The listener holds this, so it must be removed by the id from OnEnable before the object
        // goes away; otherwise a later load would call into a dead object.
        SceneManager::RemoveSceneLoadedListener(id_);
        Probe::OnDisable();
    }

private:
    SceneManager::ListenerId id_ = 0;
};

// Leaves one line in the journal, which places the systems' unload call relative to the listeners
// and the objects' own teardown.
class UnloadSystem : public EngineSystem {
public:
    void OnSceneUnloaded() override { Journal().push_back("system:unloaded"); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        // The functions registered here only run when their scene is loaded, so no probe exists
        // yet after SetUp.
        SceneManager::RegisterScene("map", [] { AddProbe("MapCamera"); });
        SceneManager::RegisterScene("game", [] {
            AddProbe("Field");
            GameObject::Create("Holder")->AddComponent<SceneListener>();
        });
        SceneManager::AddSceneUnloadedListener(
            [](const std::string& scene) { Journal().push_back("listener:unloaded " + scene); });
    }
};

TEST_F(SceneTest, ALoadTearsDownTheOldSceneAndBuildsTheNewOneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("map");
    StepFrames(1);
    Probe* sound = AddProbe("SoundBase");
    Object::DontDestroyOnLoad(sound);
    StepFrames(1);
    // Drops the OnEnable line SoundBase wrote when it was added. The filter "able" below matches
    // OnEnable as well as OnDisable, and expects neither.
    Journal().clear();

    SceneManager::LoadScene("game");
    EXPECT_NE(GameObject::Find("MapCamera"), nullptr) << "the old scene runs to the end of the frame";
    StepFrames(1);
    // The objects of the new scene are missing here because they are built after this frame's
    // updates.
    EXPECT_THAT(Lines("", ":Update"), ElementsAre("MapCamera:Update", "SoundBase:Update"));
    EXPECT_THAT(Lines("SoundBase:", "able"), ElementsAre()) << "kept objects get no OnDisable";
    EXPECT_EQ(SceneManager::activeSceneName(), "game");
    EXPECT_EQ(GameObject::Find("MapCamera"), nullptr);
    EXPECT_NE(GameObject::Find("SoundBase"), nullptr) << "kept across the load";

    Journal().clear();
    StepFrames(1);
    EXPECT_THAT(Lines("", "Start"), ElementsAre("Field:Start", "Holder:Start")) << "Start in the next frame";
}

TEST_F(SceneTest, TheNotificationComesAfterTheNewScenesAwakeAndOnEnable) {
    Engine::AddSystem(std::make_unique<UnloadSystem>(), 0);
    SceneManager::LoadScene("map");
    // The first frame ends with "map" built and the second runs it, so its start-up lines are out
    // of the way before the journal is cleared.
    StepFrames(2);
    Journal().clear();
    SceneManager::LoadScene("game");
    Engine::Frame(0.0f);
    std::vector<std::string> order;
    for (const auto& line : Journal()) {
        if (line.find("Update") == std::string::npos) order.push_back(line);
    }
    // All Awake calls come before the first OnEnable, and the notification after both. That is why
    // Holder, which only subscribes in its OnEnable, still hears of the very load that created it.
    EXPECT_THAT(order, ElementsAre("listener:unloaded map", "system:unloaded", "MapCamera:OnDisable",
                                   "MapCamera:OnDestroy", "Field:Awake", "Holder:Awake", "Field:OnEnable",
                                   "Holder:OnEnable", "Holder:loaded game"));
}

TEST_F(SceneTest, KeepingAChildKeepsItsWholeRootHierarchy) {
    Probe* root = AddProbe("Init");
    AddProbe("Child", root->transform());
    // The request names the child, yet the lookup by full path after the load only succeeds if
    // Init was kept with it.
    Object::DontDestroyOnLoad(GameObject::Find("Init/Child"));
    SceneManager::LoadScene("map");
    StepFrames(1);
    EXPECT_NE(GameObject::Find("Init/Child"), nullptr);
}

TEST_F(SceneTest, AnObjectWhoseDestroyIsPendingIsNotKept) {
    // A Ref turns false once its object is destroyed, so it can still be tested after the load,
    // when a plain pointer would dangle.
    Ref<Probe> doomed = AddProbe("Doomed");
    Object::Destroy(doomed->gameObject());
    logging::Capture log;
    Object::DontDestroyOnLoad(doomed.Get());
    SceneManager::LoadScene("map");
    StepFrames(1);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(log.Contains("is not kept", LogLevel::Warning));
}

TEST_F(SceneTest, AnAsynchronousLoadKeepsTheOldSceneRunningAndReportsProgress) {
    SceneManager::LoadScene("map");
    StepFrames(1);
    auto load = SceneManager::LoadSceneAsync("game");
    ASSERT_NE(load, nullptr);
    float lastProgress = load->progress();
    int frames = 0;
    // The limit of ten frames ends the test with a failure instead of a hang if the load never
    // completes.
    while (!load->isDone() && frames < 10) {
        EXPECT_NE(GameObject::Find("MapCamera"), nullptr);
        StepFrames(1);
        EXPECT_GE(load->progress(), lastProgress);
        lastProgress = load->progress();
        ++frames;
    }
    EXPECT_TRUE(load->isDone());
    // More than one frame is what sets this apart from LoadScene, which is done after a single
    // one.
    EXPECT_GT(frames, 1);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "game");
}

TEST_F(SceneTest, AnUnknownSceneLogsAndLoadsNothing) {
    logging::Capture log;
    SceneManager::LoadScene("nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
    StepFrames(1);
    EXPECT_TRUE(log.Contains("no scene named \"nowhere\"", LogLevel::Error));
    EXPECT_EQ(SceneManager::activeSceneName(), "");
}

// Writes the store when disabled, as the progress keeper does on scene unload.
class StoreWriter : public Behaviour {
protected:
    void OnDisable() override { Prefs::SetInt("Level", 7); }
};

TEST_F(SceneTest, TheTeardownWritesReachTheStoreBeforeTheNewSceneIsBuilt) {
    GameObject::Create("Keeper")->AddComponent<StoreWriter>();
    // Stays at -1 if the scene is never built, which tells that failure apart from a build that
    // ran before the write and read some other value.
    int levelSeenByBuild = -1;
    SceneManager::RegisterScene("check", [&] { levelSeenByBuild = Prefs::GetInt("Level"); });
    SceneManager::LoadScene("check");
    StepFrames(1);
    EXPECT_EQ(levelSeenByBuild, 7);
}

}  // namespace
}  // namespace engine::test
