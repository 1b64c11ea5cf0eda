/*
 * Builds small scenes of coloured squares, draws them through the fixture's camera and compares
 * pixels of the captured frame with the expected colours; sorting, flips, blending, camera choice
 * and screen mapping are judged this way. A frame has to be stepped before FrameCapture::Read can
 * show a change. The capture, the render host and the resource root are reached through static
 * calls, so a test that points the host or the root elsewhere puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/RenderHost.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/render/RenderSceneTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST_F(RenderSceneTest, DrawsByLayerThenOrderThenDistanceToTheCamera) {
    SortingLayers::Add("Front");
    struct Side {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* what;
        // The camera looks along +z, so the smaller z is the nearer: −2 is in front of 3.
        Side red, blue;
        Color top;
    };
    const Case cases[] = {
        {"a later layer wins over a higher order", {"Front", 0, 0.f}, {"Default", 100, 0.f}, Color::red()},
        {"a higher order wins within a layer", {"Default", 3, 0.f}, {"Default", 4, 0.f}, Color::blue()},
        {"the one nearer the camera wins at equal order",
         {"Front", 1, -2.f},
         {"Front", 1, 3.f},
         Color::red()},
        {"an unknown layer draws as the default one", {"Nowhere", 2, 0.f}, {"Default", 1, 0.f}, Color::red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* red = Square(Color::red(), {0.f, 0.f, c.red.z});
        SpriteRenderer* blue = Square(Color::blue(), {1.f, 0.f, c.blue.z});
        red->SetSortingLayerName(c.red.layer);
        red->SetSortingOrder(c.red.order);
        blue->SetSortingLayerName(c.blue.layer);
        blue->SetSortingOrder(c.blue.order);
        // The squares are centred at x = 0 and 1 and overlap at 0.5, where the one drawn last
        // shows. The samples at −0.5 and 1.5 each lie under one square only and prove that both
        // were drawn.
        ExpectColorNear(At(0.5f, 0.f), c.top);
        ExpectColorNear(At(-0.5f, 0.f), Color::red());
        ExpectColorNear(At(1.5f, 0.f), Color::blue());
        // Removed at once, or the squares of this case would still be drawn in the next one.
        Object::DestroyImmediate(red->gameObject());
        Object::DestroyImmediate(blue->gameObject());
    }
}

TEST_F(RenderSceneTest, CameraMapsTheWorldToScreenPixelsFromTheBottomLeft) {
    camera->transform()->SetPosition({3.f, 2.f, -10.f});
    camera->SetOrthographicSize(2.5f);  // 20 pixels per unit: x −2 .. 8, y −0.5 .. 4.5
    Square(Color::green(), {3.f, 2.f, 0.f});
    Square(Color::blue(), {-1.5f, 4.f, 0.f});  // covers the top-left corner

    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
    // The z of a screen point is the distance in front of the camera: 5 − (−10) = 15. Going back,
    // a distance of 10 from z = −10 gives world z 0.
    const glm::vec3 centre = camera->WorldToScreenPoint({3.f, 2.f, 5.f});
    EXPECT_FLOAT_EQ(centre.x, 100.f);
    EXPECT_FLOAT_EQ(centre.y, 50.f);
    EXPECT_FLOAT_EQ(centre.z, 15.f);
    const glm::vec3 corner = camera->ScreenToWorldPoint({0.f, 0.f, 10.f});
    EXPECT_FLOAT_EQ(corner.x, -2.f);
    EXPECT_FLOAT_EQ(corner.y, -0.5f);
    EXPECT_FLOAT_EQ(corner.z, 0.f);

    StepFrames(1);
    const std::shared_ptr<Texture2D> frame = FrameCapture::Read();
    ExpectColorNear(frame->GetPixel(100, 50), Color::green());
    // Rows of the texture count up from the bottom, as screen points do, so kHeight − 5 is near
    // the top. That pixel is world (−1.75, 4.25), inside the blue square.
    ExpectColorNear(frame->GetPixel(5, kHeight - 5), Color::blue());  // top left
    ExpectColorNear(frame->GetPixel(5, 5), Color::black());           // bottom left
    EXPECT_FLOAT_EQ(SpriteLibrary::pixelsPerUnit(), 20.f);            // art follows the drawn scale
}

// A window of 50 × 100 pixels standing in for the app's: a software renderer on a surface of its own.
struct FakeWindow {
    // Static because the host is given plain function addresses, which cannot carry an object
    // along.
    static inline SDL_Surface* surface = nullptr;
    static inline SDL_Renderer* renderer = nullptr;
    static SDL_Renderer* Renderer() { return renderer; }
    static int Width() { return 50; }
    static int Height() { return 100; }
};

TEST_F(RenderSceneTest, WithoutACaptureDrawsToTheHostsWindowAndMapsItsScreen) {
    FakeWindow::surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    FakeWindow::renderer = SDL_CreateSoftwareRenderer(FakeWindow::surface);
    ASSERT_NE(FakeWindow::renderer, nullptr);
    RenderHost::Install({&FakeWindow::Renderer, &FakeWindow::Width, &FakeWindow::Height});
    // The host's window is the target only while no capture is active, so the fixture's capture
    // has to end before anything is measured or drawn.
    FrameCapture::End();
    Square(Color::green(), {0.f, 0.f, 0.f});

    // 50 / 100 gives 0.5. With a half height of 5 units the half width is 2.5, so world x 0 falls
    // on pixel 25 and pixel 50 is world x 2.5.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0.f, 0.f, 0.f}).x, 25.f);
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({50.f, 100.f, 0.f}).x, 2.5f);
    StepFrames(1);
    // SDL may hold draw commands back in a batch; flushing makes them reach the surface before its
    // pixels are read.
    SDL_RenderFlush(FakeWindow::renderer);
    const auto window = Texture2D::FromSurface(*FakeWindow::surface);
    ExpectColorNear(window->GetPixel(25, 50), Color::green());
    ExpectColorNear(window->GetPixel(2, 2), Color::black());

    // The order matters. The host lets go of the renderer first, then the texture cache forgets
    // it, since destroying a renderer also frees its textures and would leave cached ones
    // dangling. The surface goes last because the software renderer draws into it.
    RenderHost::Install({});
    GpuTextureCache::ForgetRenderer(FakeWindow::renderer);
    SDL_DestroyRenderer(FakeWindow::renderer);
    SDL_FreeSurface(FakeWindow::surface);
}

TEST_F(RenderSceneTest, AlphaBlends) {
    // The blue square is farther away and so drawn first. Red at half alpha over it gives 0.5 red
    // + 0.5 blue; in the opposite order the opaque blue would hide the red.
    Square(Color::blue(), {0.f, 0.f, 1.f});
    Square(Color(1.f, 0.f, 0.f, 0.5f), {0.f, 0.f, 0.f});
    ExpectColorNear(At(0.f, 0.f), Color(0.5f, 0.f, 0.5f), 4.f / 255.f);
}

TEST_F(RenderSceneTest, FlipsMirrorAboutThePivotAndTurnsFollowTheTransform) {
    struct Case {
        const char* what;
        bool flipX, flipY;
        glm::vec3 scale;
        float turn;  // degrees about z
        Color bottomLeft, bottomRight, topLeft;
    };
    const Color red = Color::red(), green = Color::green();
    const glm::vec3 one(1.f);
    // For the quarter turn, 90 degrees anticlockwise carries the left side (−1, 0) to (0, −1).
    // Both bottom samples are therefore red and the top left one is green.
    const Case cases[] = {
        {"as drawn", false, false, one, 0.f, red, green, red},
        {"flipped in x", true, false, one, 0.f, green, red, green},
        {"flipped in y, which keeps the halves", false, true, one, 0.f, red, green, red},
        {"a negative scale mirrors", false, false, {-1.f, 1.f, 1.f}, 0.f, green, red, green},
        {"a half turn", false, false, one, 180.f, green, red, green},
        {"a quarter turn puts the left half at the bottom", false, false, one, 90.f, red, red, green},
    };
    // White leaves the sprite's own colours unchanged. The one renderer serves every case, so each
    // case sets both flips, the scale and the turn, and nothing carries over from the case before.
    SpriteRenderer* halves = Square(Color::white(), {0.f, 0.f, 0.f}, HalvesSprite());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        halves->SetFlipX(c.flipX);
        halves->SetFlipY(c.flipY);
        halves->transform()->SetLocalScale(c.scale);
        halves->transform()->SetLocalEulerAngles({0.f, 0.f, c.turn});
        ExpectColorNear(At(-0.5f, -0.5f), c.bottomLeft);
        ExpectColorNear(At(0.5f, -0.5f), c.bottomRight);
        ExpectColorNear(At(-0.5f, 0.5f), c.topLeft);
    }
}

TEST_F(RenderSceneTest, DisabledRenderersAndInactiveObjectsDrawNothing) {
    SpriteRenderer* disabled = Square(Color::red(), {-5.f, 0.f, 0.f});
    SpriteRenderer* hidden = Square(Color::red(), {5.f, 0.f, 0.f});
    disabled->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    ExpectColorNear(At(-5.f, 0.f), Color::black());
    ExpectColorNear(At(5.f, 0.f), Color::black());
    // Red after enabling again shows that the black came from the switch and not from a square out
    // of view.
    disabled->SetEnabled(true);
    ExpectColorNear(At(-5.f, 0.f), Color::red());
}

TEST_F(RenderSceneTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    // Stays enabled to the end, so the null result below also proves that a camera without the tag
    // is never taken as a fallback.
    Camera* untagged = MakeCamera("Other", "Untagged");
    Camera* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(untagged, nullptr);

    // Without a main camera the frame is only cleared.
    Square(Color::red(), {0.f, 0.f, 0.f});
    StepFrames(1);
    ExpectColorNear(FrameCapture::Read()->GetPixel(kWidth / 2, kHeight / 2), Color::black());
}

TEST_F(RenderSceneTest, MissingSpriteDrawsACheckerAndLogsOnce) {
    const fs::path root = dataDir() / "assets";
    fs::create_directories(root);
    Resources::SetRoot(root);
    // Has to exist before the first load, or a warning given while loading would not be counted.
    // Two loads, two renderers and three frames must add up to one warning.
    logging::Capture log;
    SpriteRenderer* renderer =
        Square(Color::white(), {0.f, 0.f, 0.f}, SpriteLibrary::LoadSprite("Background/none"));
    Square(Color::white(), {5.f, 0.f, 0.f}, SpriteLibrary::LoadSprite("Background/none"));
    StepFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Background/none", LogLevel::Warning));
    // One world unit of magenta and black squares.
    const std::shared_ptr<Texture2D> frame = FrameCapture::Read();
    bool magenta = false, black = false;
    // Ten samples from −0.45 to 0.45 cross the one-unit sprite. Collecting both colours along the
    // row avoids relying on which square of the checker lies at a given x.
    for (float x = -0.45f; x < 0.5f; x += 0.1f) {
        const Color c = Pixel(frame, camera->WorldToScreenPoint({x, 0.3f, 0.f}));
        magenta |= c.r > 0.9f && c.b > 0.9f && c.g < 0.1f;
        black |= c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
    }
    EXPECT_TRUE(magenta && black);
    EXPECT_FLOAT_EQ(renderer->bounds().size().x, 1.f);
    Resources::Reset();
}

// Turns its square's colour to the frame number's: red on odd frames, blue on even ones.
class FrameColour : public Behaviour {
protected:
    // The colour records the parity of the frame, so a shot taken one frame early or late has the
    // wrong colour.
    void Update() override {
        GetComponent<SpriteRenderer>()->SetColor(Time::frameCount() % 2 ? Color::red() : Color::blue());
    }
};

TEST_F(RenderSceneTest, ScheduledShotSavesTheAskedFrameAndQuits) {
    const fs::path file = dataDir() / "shot.png";
    Square(Color::white(), {0.f, 0.f, 0.f})->gameObject()->AddComponent<FrameColour>();
    // Asks for the third frame from here at 60 × 40 pixels. After two steps the shot is still
    // pending; the third saves it, ends the capture and requests the quit.
    ASSERT_TRUE(FrameCapture::ScheduleShot(file, 3, 60, 40));
    StepFrames(2);
    EXPECT_TRUE(FrameCapture::shotPending());
    EXPECT_FALSE(FrameCapture::shotSaved());
    EXPECT_FALSE(Engine::QuitRequested());
    StepFrames(1);
    EXPECT_FALSE(FrameCapture::shotPending());
    EXPECT_TRUE(FrameCapture::shotSaved());
    EXPECT_FALSE(FrameCapture::active());
    EXPECT_TRUE(Engine::QuitRequested());

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    // The 1 × 1 size is only a start: loading the image gives the texture the size of the file.
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(png));
    EXPECT_EQ(shot.width(), 60);
    EXPECT_EQ(shot.height(), 40);
    // The frame count has not moved since the third step, so its parity gives the colour of the
    // saved frame whatever the count was at the start.
    const Color third = Time::frameCount() % 2 ? Color::red() : Color::blue();
    ExpectColorNear(shot.GetPixel(30, 20), third);

    logging::Capture log;
    // Frames are counted from 1, so 0 is refused with false and an error in the log.
    EXPECT_FALSE(FrameCapture::ScheduleShot(file, 0));
    EXPECT_TRUE(log.Contains("frame", LogLevel::Error));
}

}  // namespace
}  // namespace engine
