/*
 * Checks where the line is drawn for a given camera size and how its two ends move when it is
 * updated and reset. The camera is created before the line, and one frame is stepped so that the
 * line has started when the test reads it.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "play/RemainLine.h"
#include "tests/support/EngineTest.h"

namespace {

// A camera of the given size and a line at height 1 that starts with it.
class RemainLineTest : public engine::test::EngineTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(GetParam());
        engine::GameObject* object = engine::GameObject::Create("RemainLine");
        object->transform()->SetPosition({0.f, 1.f, 0.f});
        line = object->AddComponent<engine::LineRenderer>();
        remain = object->AddComponent<RemainLine>();
        StepFrames(1);
    }

    // The ends lie at equal distances from x = 0, so half the length describes both.
    void ExpectSpan(float half, float y) const {
        ASSERT_EQ(line->positionCount(), 2);
        EXPECT_EQ(line->GetPosition(0), glm::vec3(-half, y, 0.f));
        EXPECT_EQ(line->GetPosition(1), glm::vec3(half, y, 0.f));
    }

    engine::LineRenderer* line = nullptr;
    RemainLine* remain = nullptr;
};

TEST_P(RemainLineTest, SitsAtTheHeightOfItsCameraAndShrinksFromBothEnds) {
    const float size = GetParam();
    // Sizes 5 and 6 have heights of their own; with another size the line stays at 1, where SetUp
    // put it.
    const float y = size == 5.f ? 5.8f : size == 6.f ? 6.7f : 1.f;
    ExpectSpan(8.f, y);
    // The amount is shared by both ends: 3 takes 1.5 from each, so 8 becomes 6.5.
    remain->UpdateLine(3.f);
    ExpectSpan(6.5f, y);
    remain->ResetLine();
    ExpectSpan(8.f, y);
}

INSTANTIATE_TEST_SUITE_P(Aim, RemainLineTest, ::testing::Values(5.f, 6.f, 6.75f));

}  // namespace
