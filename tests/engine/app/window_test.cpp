/*
 * Runs the engine's window loop on a small scene and checks when it draws, how it is paced and how
 * it pauses. The fixture opens the window, installs the engine's systems and builds a camera and a
 * white square, whose `FrameCounter` notes the frames and pauses that reach game code. Tests drive
 * this through `SdlWindow::Run` in real time or through `StepFrames`, then compare the frames that
 * ran with those `RenderSystem` drew. A frame that looks like the last one is run but not drawn
 * again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/SdlWindow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/engine/render/RenderSceneTest.h"

namespace engine::test {
namespace {

// Counts its frames and the pauses it is told of.
class FrameCounter : public Behaviour {
public:
    int updates = 0;
    std::vector<bool> pauses;

protected:
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The game's window on SDL's dummy video driver (the tests' environment asks for it), with the engine's
// systems drawing into it: a camera over a still white square.
class WindowTest : public EngineTest {
public:
    // Public because the lambdas of `ChangeCase` are not members and reach the scene through
    // these.
    Camera* camera = nullptr;
    SpriteRenderer* square = nullptr;
    FrameCounter* counter = nullptr;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // A failed assertion here leaves `SetUp` at once and the test body is skipped, so no test
        // meets the null pointers above.
        ASSERT_TRUE(SdlWindow::Open({}, error)) << error;
        InstallEngineSystems();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = eye->AddComponent<Camera>();
        GameObject* object = GameObject::Create("square");
        square = object->AddComponent<SpriteRenderer>();
        square->SetSprite(WhiteSprite());
        counter = object->AddComponent<FrameCounter>();
    }
    void TearDown() override {
        // The reverse of `SetUp`: the base takes its part down while the window is still open.
        EngineTest::TearDown();
        SdlWindow::Close();
    }
};

// More than 0.3 s for 30 frames means over 10 ms a frame on average, which an unpaced loop over
// this scene would not need.
TEST_F(WindowTest, AStillScreenIsDrawnOnceWhileTheGameRunsInRealTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SdlWindow::Run({.frames = 30}), 30);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(RenderSystem::windowFramesDrawn(), 1) << "nothing changed after the first frame";
    EXPECT_EQ(counter->updates, 30) << "every frame ran";
    EXPECT_GT(seconds, 0.3) << "frames are paced by the display, not run flat out";
    EXPECT_NEAR(Time::time(), seconds, 0.1) << "the game's clock follows real time";
}

// One way to make the picture differ. `name` becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct ChangeCase {
    const char* name;
    std::function<void(WindowTest&)> change;
};

class WindowChanges : public WindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WindowChanges, AChangedFrameIsDrawnOnce) {
    // Gets the first drawing out of the way, so the count read next is that of a scene at rest.
    StepFrames(2);
    const int drawn = RenderSystem::windowFramesDrawn();
    GetParam().change(*this);
    StepFrames(1);
    EXPECT_TRUE(RenderSystem::windowFrameDrawn());
    // Three unchanged frames follow, so a change that kept the window redrawing would push the
    // count past `drawn + 1`.
    StepFrames(3);
    EXPECT_FALSE(RenderSystem::windowFrameDrawn());
    EXPECT_EQ(RenderSystem::windowFramesDrawn(), drawn + 1);
}

// Covers the transform, the renderer, the texture's pixels, the camera and a direct call for a
// redraw. The last changes nothing in the scene, yet must still lead to one drawn frame.
INSTANTIATE_TEST_SUITE_P(
    Changes, WindowChanges,
    ::testing::Values(ChangeCase{"Moved",
                                 [](WindowTest& scene) {
                                     scene.square->transform()->SetPosition({0.5f, 0.f, 0.f});
                                 }},
                      ChangeCase{"Tinted", [](WindowTest& scene) { scene.square->SetColor(Color::red()); }},
                      ChangeCase{"Repainted",
                                 [](WindowTest& scene) {
                                     scene.square->sprite()->texture()->SetPixel(3, 3, Color::blue());
                                 }},
                      ChangeCase{"Hidden", [](WindowTest& scene) { scene.square->SetEnabled(false); }},
                      ChangeCase{"Background",
                                 [](WindowTest& scene) { scene.camera->SetBackgroundColor(Color::green()); }},
                      ChangeCase{"Uncovered", [](WindowTest&) { RenderSystem::RedrawWindow(); }}),
    [](const auto& param) { return param.param.name; });

TEST_F(WindowTest, AHiddenWindowPausesTheGameAndRunsNoFrame) {
    // One visible frame runs first, which accounts for the single update expected at the end.
    SdlWindow::Run({.frames = 1});
    SDL_HideWindow(SdlWindow::window());
    // `Run` blocks this thread, so the quit event has to come from another. The 400 ms leave time
    // in which a loop that ignored the hidden window would run frames.
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const int frames = SdlWindow::Run({});
    // Needed before the thread object goes out of scope, as destroying a joinable `std::thread`
    // ends the program.
    closer.join();
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(counter->updates, 1);
    EXPECT_TRUE(Application::isPaused());
    // One entry: the pause is told once, not on each turn of the waiting loop, and quitting does
    // not send a resume.
    EXPECT_EQ(counter->pauses, std::vector<bool>{true});
}

}  // namespace
}  // namespace engine::test
