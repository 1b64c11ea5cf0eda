#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A UI scene drawn on a 360 × 640 capture: a main camera at (0, 0, −10) with a half-height of 5 world
// units, one root canvas over it (720 × 1280 canvas units, so one canvas unit is half a screen
// pixel), an event system, and the input, UI and render systems in the frame.
class UiTestScene : public EngineTest {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(FrameCapture::Begin(kWidth, kHeight));
        InstallInput();
        InstallUi();
        Engine::AddSystem(std::make_unique<RenderSystem>(), 0);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = eye->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
        view = camera->view();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
        canvas->FitTo(view);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    void TearDown() override {
        FrameCapture::End();
        EngineTest::TearDown();
    }

    // A widget object under `parent` (the canvas by default) with its anchors pinned at `anchor`.
    RectTransform* Widget(const std::string& name, glm::vec2 position, glm::vec2 size,
                          glm::vec2 anchor = {0.5f, 0.5f}, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent : canvas->transform());
        auto* area = object->AddComponent<RectTransform>();
        area->SetAnchorMin(anchor);
        area->SetAnchorMax(anchor);
        area->SetSizeDelta(size);
        area->SetAnchoredPosition(position);
        return area;
    }

    // Runs a frame and reads back what it drew.
    std::shared_ptr<Texture2D> Capture() {
        StepFrames(1);
        return FrameCapture::Read();
    }

    // A canvas point (canvas units from the bottom-left corner) as a screen pixel.
    static glm::vec2 ScreenOf(glm::vec2 canvasPoint) { return canvasPoint * 0.5f; }

    static Color PixelAt(const Texture2D& frame, glm::vec2 canvasPoint) {
        const glm::vec2 screen = ScreenOf(canvasPoint);
        return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Moves the pointer to a canvas point, presses or releases it there, and runs a frame.
    void PointerTo(glm::vec2 canvasPoint) {
        Input::InjectMouseMove(ScreenOf(canvasPoint));
        StepFrames(1);
    }
    void Press(glm::vec2 canvasPoint) {
        Input::InjectMouseButton(0, true, ScreenOf(canvasPoint));
        StepFrames(1);
    }
    void Release(glm::vec2 canvasPoint) {
        Input::InjectMouseButton(0, false, ScreenOf(canvasPoint));
        StepFrames(1);
    }

    Camera* camera = nullptr;
    OrthographicView view;
    Canvas* canvas = nullptr;
};

inline void ExpectColorNear(Color actual, Color expected, float tolerance = 3.f / 255.f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

}  // namespace engine::test
