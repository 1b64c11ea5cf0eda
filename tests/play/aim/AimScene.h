#pragma once

#include <string>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/BallColor.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/DrawLine.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

// The play scene with a level of four full rows settled in place, play under way and a red bubble
// ready in the launcher.
class AimScene : public engine::test::PlayTest {
protected:
    // Four full rows, and four empty ones below them for the shot to settle in.
    static constexpr int kRows = 4;
    static constexpr int kLevelRows = 8;

    void SetUp() override {
        PlayTest::SetUp();
        std::string level =
            "MODE 0\nSIZE 11/8\nLIMIT 0/20\nCOLOR LIMIT 2\nSTARS 100/200/300\n"
            "RANDOMCOLOR 1/3\nCOMPLETE 1\nPOWERUPS 0/0/0/0\n";
        for (int row = 0; row < kLevelRows; ++row) {
            for (int col = 0; col < creatorBall::columns - row % 2; ++col)
                level += row >= kRows ? "0 " : col % 2 ? "3 " : "1 ";
            level += "\n";
        }
        PlayLevel(3, level);
        builder = creatorBall::Instance();
        controller = mainscript::Instance();
        line = DrawLine::Instance();
        ASSERT_NE(builder, nullptr);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(
            StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.f));
        ASSERT_TRUE(StepUntil([this] { return !builder->levelMoving; }, 10.f));
        GameEvent::Instance->GameStatus(GameState::Playing);
        catapult = engine::GameObject::Find("boxCatapult")->GetComponent<Square>();
        launcherBall = builder->createBall(catapult->transform()->position(), BallColor::RED, true, 0);
        ASSERT_NE(launcherBall, nullptr);
        catapult->Busy(launcherBall);
        launcherBall->newBall = true;
        StepFrames(1);
    }

    // The world height of the lowest row's bubbles.
    float LowestRowY() const { return builder->GetSquare(kRows - 1, 0)->transform()->position().y; }
    static glm::vec2 Launcher() { return DrawLine::waypoints[0]; }
    static glm::vec2 At(const engine::Component& component) {
        return glm::vec2(component.transform()->position());
    }
    engine::GameObject* Ghost() const { return controller->targetPositionBall.Get(); }

    // Puts a finger down at a world point; the line is cast in that frame.
    void Aim(glm::vec2 finger) {
        PointerDown(ToScreen({finger.x, finger.y, 0.f}));
        StepFrames(1);
    }
    void Release(glm::vec2 finger) {
        PointerUp(ToScreen({finger.x, finger.y, 0.f}));
        StepFrames(1);
    }

    creatorBall* builder = nullptr;
    mainscript* controller = nullptr;
    DrawLine* line = nullptr;
    Square* catapult = nullptr;
    Ball* launcherBall = nullptr;
};
