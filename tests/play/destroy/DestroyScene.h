#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/field/builder/FieldScene.h"

// Positions of the kinds the destruction tests add to the field tests' kind table.
namespace destroykinds {
using namespace fieldkinds;
constexpr int FROG_RED = fieldkinds::COUNT;  // frog-covered bubbles whose next stage is the plain colour
constexpr int FROG_BLUE = fieldkinds::COUNT + 1;
constexpr int MOVES = fieldkinds::COUNT + 2;  // a power-up bubble worth three more moves
constexpr int BAT_RED = fieldkinds::COUNT + 3;
}  // namespace destroykinds

// The field scene with multi-stage ice and frog bubbles, a moves bubble and a red bat in its kind
// table; lays out fields row by row and records the combo clips asked for.
class DestroyScene : public FieldScene {
protected:
    void SetUp() override {
        using namespace destroykinds;
        FieldScene::SetUp();
        auto& items = settings_->items;
        items[ICE_RED].appearBallAfterDestroyNum = RED;
        items[ICE_BLUE].appearBallAfterDestroyNum = BLUE;
        items.push_back(Covered(BallColor::RED, BreakType::Frog, RED));
        items.push_back(Covered(BallColor::BLUE, BreakType::Frog, BLUE));
        ItemKind moves(SpriteAsset::FromPath("Balls/moves"), BallColor::VIOLET, BallItemType::Extra);
        moves.powerUp = PowerUpKind::MOVES;
        items.push_back(moves);
        items.push_back(ItemKind(SpriteAsset::FromPath("Balls/bat"), BallColor::RED, BallItemType::FlyBall));
        mainscript::OnComboClip.Add(
            engine::Delegate<void(int)>::FromCallable([this](int clip) { clips_.push_back(clip); }));
    }

    static ItemKind Covered(BallColor color, BreakType cover, int next) {
        ItemKind kind(SpriteAsset::FromPath("Balls/covered"), color, BallItemType::Breakable);
        kind.breakType = cover;
        kind.appearBallAfterDestroyNum = next;
        return kind;
    }

    // Lays out the rows (row 0 at the top, kind positions, 0 for an empty cell) of a level with the
    // target, and builds the bubbles' neighbour lists.
    void Field(const std::vector<std::vector<int>>& rows, LevelTargetType target = LevelTargetType::Top) {
        std::string text = "MODE " + std::to_string(static_cast<int>(target)) + "\nSIZE 11/" +
                           std::to_string(rows.size() + 2) + "\nLIMIT 0/20\n";
        for (const auto& row : rows) {
            for (size_t col = 0; col < 11; ++col)
                text += (col ? " " : "") + std::to_string(col < row.size() ? row[col] : 0);
            text += "\n";
        }
        LoadLevel(text);
        StepFrames(2);
        controller_->connectNearBallsGlobal(true);
    }

    Ball* At(int row, int col) const {
        Square* cell = builder_->GetSquare(row, col);
        return cell ? cell->Busy() : nullptr;
    }

    std::vector<engine::Ref<Ball>> Cells(const std::vector<std::pair<int, int>>& cells) const {
        std::vector<engine::Ref<Ball>> balls;
        for (const auto& [row, col] : cells)
            balls.emplace_back(At(row, col));
        return balls;
    }

    // Runs frames until `done` answers true, at most `seconds` long; false when time ran out.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float spent = 0.0f; spent < seconds; spent += kFrameTime) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }

    // One frame holding exactly one physics step.
    void PhysicsStep() { StepFrames(1, engine::Time::fixedDeltaTime()); }

    std::vector<int> clips_;
};
