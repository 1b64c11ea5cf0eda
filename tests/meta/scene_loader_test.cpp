/*
 * Tries SceneLoader's two ways of loading with allowed and refused names, checking the returned
 * answer, the error lines and the scene that ends up active.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "meta/SceneLoader.h"
#include "tests/support/EngineTest.h"

namespace {

using SceneLoaderTest = engine::test::EngineTest;

// Only the game's own three scenes load, whatever name a caller passes on.
TEST_F(SceneLoaderTest, LoadsTheGamesScenesAndRefusesEveryOtherName) {
    // Refused names are registered too, so a refusal cannot come from the scene being unknown.
    for (const char* name : {"start", "map", "game", "editor", "Map", "game/../map", ""})
        engine::SceneManager::RegisterScene(name, nullptr);
    struct Case {
        const char* name;
        bool loads;
    };
    for (const Case& c : {Case{"map", true}, Case{"game", true}, Case{"start", true}, Case{"editor", false},
                          Case{"Map", false}, Case{"game/../map", false}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        engine::logging::Capture log;
        EXPECT_EQ(SceneLoader::LoadAsync(c.name), c.loads);
        EXPECT_EQ(SceneLoader::Load(c.name), c.loads);
        // The capture is new for each case: a refused name logs one error from LoadAsync and one
        // from Load.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.loads ? 0 : 2);
        StepFrames(4);
        if (c.loads) {
            EXPECT_EQ(engine::SceneManager::activeSceneName(), c.name);
        }
    }
}

}  // namespace
