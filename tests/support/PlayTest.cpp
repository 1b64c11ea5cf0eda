/*
 * Builds the whole game on top of the base fixture and drives it frame by frame. Setup mirrors the
 * asset folder inside the test's data folder, points resource loading there, and only then
 * registers the content. Playing a level goes through the stored level number and a scene load, so
 * the level's objects exist only once the frames after the load have run.
 */
#include "tests/support/PlayTest.h"

#include <fstream>
#include <string>

#include "content/Content.h"
#include "content/GameScene.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Texture2D.h"

namespace engine::test {
namespace {

// `mirror` shows every entry of `original` through a link; the level folder is a real folder of
// links, so that levels can be added to it.
void MirrorAssets(const std::filesystem::path& original, const std::filesystem::path& mirror) {
    std::filesystem::create_directories(mirror / "Levels");
    for (const auto& entry : std::filesystem::directory_iterator(original)) {
        // Skipped because the mirror already has a real folder of this name, and creating a link
        // over it would throw.
        if (entry.path().filename() == "Levels") continue;
        std::filesystem::create_symlink(entry.path(), mirror / entry.path().filename());
    }
    for (const auto& level : std::filesystem::directory_iterator(original / "Levels")) {
        std::filesystem::create_symlink(level.path(), mirror / "Levels" / level.path().filename());
    }
}

}  // namespace

void PlayTest::SetUp() {
    EngineTest::SetUp();
    assetRoot_ = dataDir() / "assets";
    // The path is made absolute because a relative link target would be resolved from the link's
    // own folder.
    MirrorAssets(std::filesystem::absolute(Resources::Root()), assetRoot_);
    Resources::SetRoot(assetRoot_);
    Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(FrameCapture::Begin(kWidth, kHeight));
    InstallEngineSystems();
    content::RegisterContent();
}

void PlayTest::TearDown() {
    FrameCapture::End();
    EngineTest::TearDown();
}

void PlayTest::PlayLevel(int number, std::string_view levelText) {
    const std::filesystem::path file = assetRoot_ / "Levels" / (std::to_string(number) + ".txt");
    // The entry may be a link to the shipped level; writing without removing it would change the
    // shipped file through the link.
    std::filesystem::remove(file);
    std::ofstream(file) << levelText;
    PlayShippedLevel(number);
}

void PlayTest::PlayShippedLevel(int number) {
    Prefs::SetInt("OpenLevel", number);
    SceneManager::LoadScene(GameScene::kName);
    // The load takes effect at the end of one frame; the scene's objects start in the next.
    StepFrames(2);
}

bool PlayTest::StepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each frame: with 0.04 seconds, frames run at 0, 0.017 and
    // 0.033, three in all, and the state after the last one still counts.
    for (float waited = 0.f; waited < seconds; waited += kFrameTime) {
        if (done()) return true;
        StepFrames(1);
    }
    return done();
}

void PlayTest::PressAtWorld(glm::vec2 world) {
    PointerDown(ToScreen({world.x, world.y, 0.f}));
    StepFrames(1);
}

void PlayTest::ReleaseAtWorld(glm::vec2 world) {
    PointerUp(ToScreen({world.x, world.y, 0.f}));
    StepFrames(1);
}

std::shared_ptr<Texture2D> PlayTest::Capture() {
    // Lets changes made since the last frame show in the picture.
    StepFrames(1);
    return FrameCapture::Read();
}

Color PlayTest::PixelAtWorld(const Texture2D& frame, glm::vec3 world) {
    const glm::vec3 screen = Camera::main()->WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace engine::test
