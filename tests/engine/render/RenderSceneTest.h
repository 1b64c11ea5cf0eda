#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A sprite of 2 × 2 units, 16 pixels a side (the software renderer steps too coarsely through tinier
// textures), with each pixel column painted by `paint(x)`.
template <class Paint>
inline std::shared_ptr<Sprite> SquareSprite(Paint paint) {
    constexpr int kSide = 16;
    auto texture = std::make_shared<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            texture->SetPixel(x, y, paint(x));
    }
    return Sprite::Create(texture, Rect(0.f, 0.f, kSide, kSide), {0.5f, 0.5f}, kSide / 2.f);
}

// Tinted by the renderer's colour.
inline std::shared_ptr<Sprite> WhiteSprite() {
    return SquareSprite([](int) { return Color::white(); });
}

// The left half red, the right half green, so that mirroring shows.
inline std::shared_ptr<Sprite> HalvesSprite() {
    return SquareSprite([](int x) { return x < 8 ? Color::red() : Color::green(); });
}

inline void ExpectColorNear(Color actual, Color expected, float tolerance = 3.f / 255.f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// A 200 × 100 capture through a main camera at z −10 with a half-height of 5 (10 pixels per unit):
// the world from x −10 to 10 and y −5 to 5, on black.
class RenderSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::AddSystem(std::make_unique<RenderSystem>(), 0);
        ASSERT_TRUE(FrameCapture::Begin(kWidth, kHeight));
        camera = MakeCamera("Main Camera", "MainCamera");
    }

    Camera* MakeCamera(std::string name, std::string tag) {
        GameObject* object = GameObject::Create(std::move(name));
        object->SetTag(std::move(tag));
        object->transform()->SetPosition({0.f, 0.f, -10.f});
        auto* made = object->AddComponent<Camera>();
        made->SetBackgroundColor(Color::black());
        return made;
    }

    SpriteRenderer* Square(Color color, glm::vec3 position, std::shared_ptr<Sprite> sprite = WhiteSprite()) {
        GameObject* object = GameObject::Create("square");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetColor(color);
        return renderer;
    }

    // Draws a frame and reads the colour at a world point through the main camera.
    Color At(float x, float y) {
        StepFrames(1);
        return Pixel(FrameCapture::Read(), Camera::main()->WorldToScreenPoint({x, y, 0.f}));
    }

    static Color Pixel(const std::shared_ptr<Texture2D>& frame, glm::vec3 screen) {
        return frame->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Camera* camera = nullptr;
};

}  // namespace engine
