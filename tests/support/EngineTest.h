#pragma once

#include <filesystem>

#include <gtest/gtest.h>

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

    // Input injection (pointer presses, moves and releases for the coming frame) goes here.

private:
    std::filesystem::path dataDir_;
};

}  // namespace engine::test
