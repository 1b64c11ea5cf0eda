#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"

namespace engine::test {

// A test on a fresh engine: every static state reset, a booted headless engine, a temporary data folder
// with the key-value store opened in it. Teardown shuts the engine down and removes the folder.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Runs `frames` whole frames of `frameTime` seconds each.
    void StepFrames(int frames, float frameTime = kFrameTime);
    // Runs frames of `frameTime` until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float frameTime = kFrameTime);

    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Pointer input for the coming frame, in screen pixels (origin at the bottom left). A pointer is
    // the mouse's left button, or with `finger` >= 0 that finger of the touch screen.
    void PointerDown(glm::vec2 screen, int finger = -1);
    void PointerMove(glm::vec2 screen, int finger = -1);
    void PointerUp(glm::vec2 screen, int finger = -1);
    // Press, one frame, release, one frame.
    void Click(glm::vec2 screen, int finger = -1);
    // Press at `from`, move to `to` over `frames` frames, release there, one more frame.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10, int finger = -1);
    // Key down for one frame, then up for one frame.
    void PressKey(KeyCode key);

    // Where a world point shows on the screen through the main camera (the point itself without one).
    static glm::vec2 ToScreen(glm::vec3 world);

private:
    std::filesystem::path dataDir_;
};

}  // namespace engine::test
