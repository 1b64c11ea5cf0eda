/*
 * Gives each engine test a headless engine with its own temporary data folder, and drives it by
 * hand. SetUp clears static state, boots the engine and opens the preferences; TearDown undoes
 * this and deletes the folder. Time moves only when a test steps frames, and the pointer and key
 * helpers inject input and step frames so that the engine sees press and release apart.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/render/Camera.h"

namespace engine::test {
namespace {

std::filesystem::path MakeTempFolder() {
    // mkdtemp replaces the six X characters in place, so the pattern needs a writable string. If
    // it fails, the empty path returned makes SetUp stop.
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
    // The engine ends while the preferences are still open, so objects that end with it can still
    // reach them; the folder goes last, when nothing uses it.
    Engine::Shutdown();
    Prefs::Close();
    StaticReset::ResetAll();
    std::error_code ignored;
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the folder may never have
    // been made.
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
}

void EngineTest::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i)
        Engine::Frame(frameTime);
}

// The small amount subtracted keeps a quotient such as 60.000004 at 60 frames instead of 61, while
// a true fraction still rounds up: 0.5 s at 0.2 s a frame gives 3.
void EngineTest::StepSeconds(float seconds, float frameTime) {
    // The frame count is rounded up so that `seconds` is always reached despite float sums.
    const int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4f));
    StepFrames(frames, frameTime);
}

// A negative finger stands for the left mouse button; from zero up it is the id of a touch, which
// has to stay the same until PointerUp.
void EngineTest::PointerDown(glm::vec2 screen, int finger) {
    if (finger < 0) {
        Input::InjectMouseButton(0, true, screen);
    } else {
        Input::InjectTouch(finger, TouchPhase::Began, screen);
    }
}

void EngineTest::PointerMove(glm::vec2 screen, int finger) {
    if (finger < 0) {
        Input::InjectMouseMove(screen);
    } else {
        Input::InjectTouch(finger, TouchPhase::Moved, screen);
    }
}

void EngineTest::PointerUp(glm::vec2 screen, int finger) {
    if (finger < 0) {
        Input::InjectMouseButton(0, false, screen);
    } else {
        Input::InjectTouch(finger, TouchPhase::Ended, screen);
    }
}

void EngineTest::Click(glm::vec2 screen, int finger) {
    PointerDown(screen, finger);
    StepFrames(1);
    PointerUp(screen, finger);
    StepFrames(1);
}

// Moves in equal steps that end exactly on the target: from x = 0 to 100 in 4 frames it visits 25,
// 50, 75 and 100. The press and the release take a frame each, so 6 frames pass in all.
void EngineTest::Drag(glm::vec2 from, glm::vec2 to, int frames, int finger) {
    PointerDown(from, finger);
    StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
        StepFrames(1);
    }
    PointerUp(to, finger);
    StepFrames(1);
}

void EngineTest::PressKey(KeyCode key) {
    Input::InjectKey(key, true);
    StepFrames(1);
    Input::InjectKey(key, false);
    StepFrames(1);
}

glm::vec2 EngineTest::ToScreen(glm::vec3 world) {
    const Camera* camera = Camera::main();
    // Without a main camera, world x and y are taken as screen coordinates.
    if (!camera) return {world.x, world.y};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace engine::test
