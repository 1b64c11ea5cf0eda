#pragma once

#include <string>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "field/creatorBall.h"
#include "play/DrawLine.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

// The play scene with a level of four full rows settled in place, play under way and the first
// bubble ready in the launcher.
class AimScene : public engine::test::PlayTest {
protected:
    // Four full rows in three colours, no two touching bubbles alike (so that a shot never completes a
    // group), and four empty rows below them for the shot to settle in.
    static constexpr int kRows = 4;
    static constexpr int kLevelRows = 8;

    static int ColourCode(int row, int col) { return 1 + (col + (row + 1) / 2 * 2 + row / 2) % 3; }

    // The level's code for a cell (0: none).
    virtual int LevelCode(int row, int col) const { return row >= kRows ? 0 : ColourCode(row, col); }
    // The number the level is played as.
    virtual int LevelNumber() const { return 3; }

    void SetUp() override {
        PlayTest::SetUp();
        std::string level =
            "MODE 0\nSIZE 11/8\nLIMIT 0/20\nCOLOR LIMIT 3\nSTARS 100/200/300\n"
            "RANDOMCOLOR 1/3\nCOMPLETE 1\nPOWERUPS 0/0/0/0\n";
        for (int row = 0; row < kLevelRows; ++row) {
            for (int col = 0; col < creatorBall::columns - row % 2; ++col)
                level += std::to_string(LevelCode(row, col)) + " ";
            level += "\n";
        }
        PlayLevel(LevelNumber(), level);
        builder = creatorBall::Instance();
        controller = mainscript::Instance();
        line = DrawLine::Instance();
        ASSERT_NE(builder, nullptr);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(line, nullptr);
        catapult = engine::GameObject::Find("boxCatapult")->GetComponent<Square>();
        // Play starts after the banner, once the field has settled and the launcher is loaded.
        ASSERT_TRUE(StepUntil(
            [this] {
                return GameEvent::Instance->GameStatus() == GameState::Playing && !builder->levelMoving &&
                       catapult->Busy() && catapult->Busy()->newBall && !controller->isTweening;
            },
            10.f));
        launcherBall = catapult->Busy();
    }

    static glm::vec2 Launcher() { return DrawLine::waypoints[0]; }
    static glm::vec2 At(const engine::Component& component) {
        return glm::vec2(component.transform()->position());
    }
    engine::GameObject* Ghost() const { return controller->targetPositionBall.Get(); }

    // Puts a finger down at a world point; the line is cast in that frame.
    void Aim(glm::vec2 finger) { PressAtWorld(finger); }
    void Release(glm::vec2 finger) { ReleaseAtWorld(finger); }

    creatorBall* builder = nullptr;
    mainscript* controller = nullptr;
    DrawLine* line = nullptr;
    Square* catapult = nullptr;
    Ball* launcherBall = nullptr;
};
