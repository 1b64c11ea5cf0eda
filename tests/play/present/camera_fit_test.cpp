/*
 * Checks that the view fits screens of many shapes, first through the size formulas alone, then on
 * a small map scene, and last on shipped levels played in windows of different shapes. The
 * background tests in between check which picture a level shows. CameraSize works from height over
 * width, rounded to two decimals, and yields the camera's orthographic size, which is half the
 * height of the view in world units. Scene tests set the screen size before loading, so that the
 * camera starts with the right shape.
 */
#include <string>

#include "engine/app/Screen.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "play/Background.h"
#include "play/CameraSize.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

namespace {

struct ScreenCase {
    int width;
    int height;
    // Height over width after rounding: 1920 / 1080 is 1.777…, which becomes 1.78.
    float aspect;
    // Orthographic size expected in the play scene for that aspect.
    float game;
    // Orthographic size expected on the map for the same aspect.
    float map;
};

TEST(CameraSizeTest, PhoneScreensGiveTheSizesOfTheirRoundedAspect) {
    const ScreenCase cases[] = {
        {1080, 1920, 1.78f, 6.748f, 13.594f},
        {1080, 2340, 2.17f, 8.347f, 16.441f},
        // 1.125 × 100 lies halfway: it rounds to the even 112.
        {800, 900, 1.12f, 4.042f, 8.776f},
    };
    for (const ScreenCase& screen : cases) {
        // The sizes below are worked out from this rounded value, not from the exact ratio, so the
        // rounding shows in the results.
        const float aspect = CameraSize::RoundedAspect(screen.width, screen.height);
        EXPECT_FLOAT_EQ(aspect, screen.aspect) << screen.width << "x" << screen.height;
        EXPECT_NEAR(CameraSize::GameSize(aspect), screen.game, 1e-4f);
        EXPECT_NEAR(CameraSize::MapSize(aspect), screen.map, 1e-4f);
    }
}

TEST(CameraSizeTest, WindowsOutsideThePhoneShapesShowTheNearestPhonesPlayArea) {
    // Wider than 16:9: the height of a 16:9 phone.
    EXPECT_NEAR(CameraSize::FittedSize(1000, 700, CameraSize::GameSize), 6.748f, 1e-4f);
    // Narrower than the narrowest phone: that phone's width.
    const float halfWidth = CameraSize::GameSize(CameraSize::kNarrowestPortrait) / CameraSize::kNarrowestPortrait;
    // Half the view's height times width over height, here 0.3, is half its width. The narrow
    // window therefore shows as much across as the narrowest phone and gains height instead.
    EXPECT_NEAR(CameraSize::FittedSize(360, 1200, CameraSize::GameSize) * 360.f / 1200.f, halfWidth, 1e-4f);
    // A phone in the range follows the rule exactly.
    EXPECT_NEAR(CameraSize::FittedSize(1080, 2340, CameraSize::GameSize), 8.347f, 1e-4f);
}

// A map scene of a camera with its two colliders, on a 1080 × 2340 phone.
class MapCameraTest : public engine::test::EngineTest {
protected:
    // The screen size is set before the scene loads. In the scene both colliders are made as
    // children of the camera before CameraSize is added, so they can be found by name whenever it
    // first runs.
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        engine::Screen::SetSize(1080, 2340);
        engine::SceneManager::RegisterScene("map", [] {
            engine::GameObject* eye = engine::GameObject::Create("Main Camera");
            eye->AddComponent<engine::Camera>();
            engine::GameObject::Create("ColliderTop", eye->transform());
            engine::GameObject::Create("ColliderBottom", eye->transform());
            eye->AddComponent<CameraSize>();
        });
        engine::SceneManager::LoadScene("map");
        StepFrames(2);
    }
};

TEST_F(MapCameraTest, TheMapCameraTakesItsSizeAndPlacesItsCollidersAtItsEdges) {
    engine::GameObject* eye = engine::GameObject::Find("Main Camera");
    ASSERT_NE(eye, nullptr);
    const float size = eye->GetComponent<engine::Camera>()->orthographicSize();
    EXPECT_NEAR(size, 16.441f, 1e-4f);
    // The edges are compared with the size read from the camera, not with the rounded 16.441, so
    // exact equality holds. Being local positions, they move along with the camera.
    EXPECT_EQ(eye->transform()->Find("ColliderTop")->localPosition(), glm::vec3(0.f, size, 10.f));
    EXPECT_EQ(eye->transform()->Find("ColliderBottom")->localPosition(), glm::vec3(0.f, -size, 10.f));
}

class BackgroundTest : public engine::test::PlayTest {};

TEST_F(BackgroundTest, TheLevelPicksThePictureOfItsStretch) {
    // Pairs of a level and its picture counted from 0. They sit on both sides of the borders: 11
    // is the last level of the first stretch and 12 opens the second, which runs to 28.
    const std::pair<int, size_t> cases[] = {{1, 0}, {11, 0}, {12, 1}, {28, 1}, {29, 2}, {100, 6}};
    for (const auto& [level, picture] : cases) {
        PlayShippedLevel(level);
        const auto* renderer = engine::GameObject::Find("Background")->GetComponent<engine::SpriteRenderer>();
        // File names count from 1 and the index from 0, so level 12 with index 1 expects play_02.
        EXPECT_EQ(renderer->sprite(), engine::Resources::LoadSprite("Background/play_0" + std::to_string(picture + 1)))
            << "level " << level;
    }
}

TEST_F(BackgroundTest, ThePicturesComeRoundEverySevenStretches) {
    PlayShippedLevel(1);
    auto* background = engine::GameObject::Find("Background")->GetComponent<Background>();
    // PicturesIndex follows the current level, so setting the number is enough and no level needs
    // loading. Level 100 shows the last picture, index 6, and 101 comes back to index 0.
    mainscript::currentLevel = 101;
    EXPECT_EQ(background->PicturesIndex() % Background::kPictureCount, 0);
    mainscript::currentLevel = 412;
    EXPECT_EQ(background->PicturesIndex() % Background::kPictureCount, 1);
    mainscript::currentLevel = 411;
    EXPECT_EQ(background->PicturesIndex() % Background::kPictureCount, 0);
}

TEST_F(BackgroundTest, AMissingPictureIsSkippedWithALogLine) {
    PlayShippedLevel(12);
    engine::GameObject* object = engine::GameObject::Find("Background");
    auto* background = object->GetComponent<Background>();
    const auto shown = object->GetComponent<engine::SpriteRenderer>()->sprite();
    // Level 12 needs picture 1, and now just picture 0 is left.
    background->pictures.resize(1);
    engine::logging::Capture log;
    // Switching the object off and on makes the background choose its picture again; the sprite
    // already shown has to survive the failed choice.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("no background picture 1", engine::LogLevel::Warning));
    EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->sprite(), shown);
}

// The play scene in a window of a given shape.
class WindowShapeTest : public engine::test::PlayTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The running capture is ended before the size changes and begun again at the new size, so
    // that the frames match the window. The level loads after that, and three seconds of play let
    // the scene settle before anything is measured.
    void SetUp() override {
        PlayTest::SetUp();
        engine::FrameCapture::End();
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        ASSERT_TRUE(engine::FrameCapture::Begin(GetParam().x, GetParam().y));
        PlayShippedLevel(3);
        StepSeconds(3.f);
    }

    // Turns a world position into pixels of the window, with y growing upwards, so 0 and the
    // window's size are the limits to check against.
    static glm::vec3 Screen(glm::vec3 world) { return engine::Camera::main()->WorldToScreenPoint(world); }
    static glm::vec3 WorldOf(const char* path) { return engine::GameObject::Find(path)->transform()->position(); }
};

TEST_P(WindowShapeTest, TheWholeFieldShowsBetweenTheWallsUnderTheTopBar) {
    const glm::ivec2 size = GetParam();
    for (const char* wall : {"LeftLine", "RightLine"}) {
        const glm::vec3 at = Screen(WorldOf(wall));
        EXPECT_GE(at.x, 0.f) << wall;
        EXPECT_LE(at.x, static_cast<float>(size.x)) << wall;
    }
    // The bar's lower edge lies above the field's top, where the shots stop, and inside the window.
    const float barEdge = WorldOf("Canvas/TopLine").y;
    // Both heights are world units, so the margin of 0.4 between the bar and the top border means
    // the same in any window; just the check against the window's upper edge needs pixels.
    EXPECT_GT(barEdge, WorldOf("-Meshes/TopBorder").y + 0.4f);
    EXPECT_LE(Screen({0.f, barEdge, 0.f}).y, static_cast<float>(size.y));
    // The energy meter stays between the walls, below the launcher.
    const glm::vec3 meter = WorldOf("Canvas/EnegyBall");
    EXPECT_LT(meter.x, WorldOf("RightLine").x);
    EXPECT_LT(meter.y, WorldOf("boxCatapult").y);
    EXPECT_GE(Screen(meter).y, 0.f);
}

// A 9:16 phone, a window wider than it is tall, and one narrower than the phone range, so the
// normal rule and both of its limits are played.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1000, 700), glm::ivec2(360, 1200)));

}  // namespace
