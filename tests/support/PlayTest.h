#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "tests/support/EngineTest.h"

namespace engine {
class Texture2D;
}

namespace engine::test {

// A test of the game itself: a fresh engine with every system of the frame installed, the game's
// content registered, and a 540 × 960 screen drawn into the frame capture. The assets are the
// shipped ones, seen through a folder of the test's own, so that a test can play a level of its own
// text beside the shipped levels.
class PlayTest : public EngineTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override;
    void TearDown() override;

    // Plays level `number` with the given level text (it replaces a shipped level of that number):
    // stores it as the level to open, loads the scene "game" and runs the frames that build it and
    // start its objects.
    void PlayLevel(int number, std::string_view levelText);
    // Plays a shipped level.
    void PlayShippedLevel(int number);
    // Runs frames until `done` answers true, at most `seconds` long; false when time ran out.
    bool StepUntil(const std::function<bool()>& done, float seconds);

    // Puts a finger down at a world point and runs the frame in which the aiming line is cast; lifts
    // it there and runs the frame of the release.
    void PressAtWorld(glm::vec2 world);
    void ReleaseAtWorld(glm::vec2 world);
    // Draws a frame and reads it back.
    std::shared_ptr<Texture2D> Capture();
    // The pixel of `frame` where a world point shows through the main camera.
    static Color PixelAtWorld(const Texture2D& frame, glm::vec3 world);

    const std::filesystem::path& assetRoot() const { return assetRoot_; }

private:
    std::filesystem::path assetRoot_;
};

}  // namespace engine::test
