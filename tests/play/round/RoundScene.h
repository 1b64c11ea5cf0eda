#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

// The play scene with a level of the test's own, played until the launcher is loaded: the catapult
// bubble is ready to shoot and, with more than one move, the next bubble waits.
class RoundScene : public engine::test::PlayTest {
protected:
    // A level text of two rows over `rows`: target kind, completion mode, moves and star scores.
    static std::string Level(int mode, int complete, int moves, std::string_view rows,
                             std::string_view extra = "") {
        return "MODE " + std::to_string(mode) + "\nSIZE 11/6\nLIMIT 0/" + std::to_string(moves) +
               "\nCOLOR LIMIT 2\nSTARS 100/200/300\nCOMPLETE " + std::to_string(complete) + "\n" +
               std::string(extra) + std::string(rows);
    }

    // Two rows of blue and red bubbles.
    static constexpr std::string_view kBlueRed = "1 3 1 3 1 3 1 3 1 3 1\n3 1 3 1 3 1 3 1 3 1\n";

    void Play(const std::string& text) {
        PlayLevel(1, text);
        ASSERT_TRUE(GameEvent::Instance);
        controller = mainscript::Instance();
        ASSERT_TRUE(controller);
        ASSERT_TRUE(StepUntil(
            [this] {
                const bool nextWaits = Second()->Busy() || LevelData::LimitAmount() <= 1.0f;
                return mainscript::CurrentStatus() == GameState::Playing && Catapult()->Busy() &&
                       Catapult()->Busy()->newBall && nextWaits;
            },
            10.0f))
            << "status " << static_cast<int>(mainscript::CurrentStatus());
    }

    static Square* Slot(const char* name) { return engine::GameObject::Find(name)->GetComponent<Square>(); }
    static Square* Catapult() { return Slot("boxCatapult"); }
    static Square* Second() { return Slot("boxSecond"); }
    static Square* First() { return Slot("boxFirst"); }
    static BallColor ColorOf(const Ball* ball) { return ball->itemKind()->color; }

    // A real shot, aimed and released with the finger, straight up into the field.
    void Shoot() {
        const glm::vec2 screen = ToScreen({0.1f, 0.5f, 0.f});
        PointerDown(screen);
        StepFrames(1);
        PointerUp(screen);
        StepFrames(1);
    }

    // A shot on its way: the status the shot sets, and the shot bubble the round waits for.
    void StartShot() {
        mainscript::ChangeStatus(GameState::BlockedGame);
        controller->newBall = Catapult()->Busy()->gameObject();
    }

    mainscript* controller = nullptr;
};
