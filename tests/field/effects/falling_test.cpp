#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/Falling.h"
#include "play/mainscript.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// A bubble that drops under gravity from just above the hand-over height, tilted.
class FallingTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
    }

    GameObject* DropBubble(float x) {
        GameObject* bubble = GameObject::Create("ball");
        bubble->transform()->SetPosition({x, -3.0f, 0.0f});
        bubble->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
        bubble->AddComponent<engine::Rigidbody2D>();
        bubble->AddComponent<engine::CircleCollider2D>();
        bubble->AddComponent<Falling>();
        return bubble;
    }

    // Steps frames until the bubble is below `height`; false when it never gets there.
    bool FallBelow(const GameObject* bubble, float height) {
        for (int frame = 0; frame < 300; ++frame) {
            if (bubble->transform()->position().y < height) return true;
            StepFrames(1);
        }
        return false;
    }

    static bool Upright(const GameObject* bubble) {
        return std::abs(glm::dot(bubble->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) >
               0.99999f;
    }
};

TEST_F(FallingTest, BelowTheLineItLosesItsBodyAndIsSteeredIntoThePotUpright) {
    GameObject* pot = GameObject::Create("-Rotating");
    GameObject::Create("Controller")->AddComponent<mainscript>();
    GameObject* bubble = DropBubble(-2.4f);

    ASSERT_TRUE(FallBelow(bubble, -3.45f));
    EXPECT_NE(bubble->GetComponent<engine::Rigidbody2D>(), nullptr) << "still falling freely above the line";
    ASSERT_TRUE(FallBelow(bubble, -3.5f));
    StepFrames(1);  // the frame that hands it over; the body goes at its end
    EXPECT_EQ(bubble->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(Upright(bubble));

    // The controller's sideways move, from x = -2.4 to the pot's side at -1.5 in 0.1 s, then down.
    const float handedOverAt = bubble->transform()->position().x;
    StepSeconds(0.05f);
    EXPECT_NEAR(bubble->transform()->position().x, (handedOverAt - 1.5f) / 2.0f, 0.16f);
    EXPECT_EQ(bubble->transform()->parent(), nullptr);
    StepSeconds(0.1f);
    EXPECT_EQ(bubble->transform()->parent(), pot->transform());
    bubble->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    StepFrames(1);
    EXPECT_TRUE(Upright(bubble)) << "kept upright while it drops into the pot";
}

// Without a field controller the hand-over is reported once, not every frame.
TEST_F(FallingTest, TheHandOverHappensOnlyTheFirstTime) {
    GameObject* bubble = DropBubble(0.5f);
    engine::logging::Capture log;
    ASSERT_TRUE(FallBelow(bubble, -3.5f));
    bubble->transform()->SetPosition({0.5f, -4.0f, 0.0f});
    StepFrames(30);
    int reports = 0;
    for (const engine::LogEntry& entry : log.entries())
        reports += entry.message.find("no field controller") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(bubble->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(Upright(bubble));
}

}  // namespace
