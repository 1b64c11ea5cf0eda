#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/io/Prefs.h"

namespace engine::test {
namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bubbles-engine-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

void EngineTest::SetUp() {
    StaticReset::ResetAll();
    Application::SetHeadless(true);
    dataDir_ = MakeTempFolder();
    ASSERT_FALSE(dataDir_.empty()) << "no temporary folder for the test's data";
    Application::SetPersistentDataPath(dataDir_);
    Engine::Boot();
    Prefs::Open(dataDir_);
}

void EngineTest::TearDown() {
    Engine::Shutdown();
    Prefs::Close();
    StaticReset::ResetAll();
    std::error_code ignored;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
}

void EngineTest::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i)
        Engine::Frame(frameTime);
}

void EngineTest::StepSeconds(float seconds, float frameTime) {
    // The frame count is rounded up so that `seconds` is always reached despite float sums.
    const int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4f));
    StepFrames(frames, frameTime);
}

}  // namespace engine::test
