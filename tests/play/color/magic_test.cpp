/*
 * Checks the magic boost, which turns the bubbles of the target's colour into another colour, row
 * by row from the bottom. One test follows the timing of the rows, one lists the kinds the boost
 * takes, and the last compares the real flash templates with the time the absorber waits.
 */
#include <string>
#include <vector>

#include "content/Templates.h"
#include "tests/play/color/ColorScene.h"

namespace {

using namespace colorkinds;

class MagicBoost : public ColorScene {
protected:
    // Whether every bubble of the row that started red is blue now (none are left red).
    bool RowTurned(int row, const std::vector<int>& kinds) const {
        for (size_t col = 0; col < kinds.size(); ++col) {
            // Only cells that started red are judged, so a row is not counted as turned on the
            // strength of its blue ones.
            if (kinds[col] == RED && ColourAt(row, static_cast<int>(col)) != BallColor::BLUE) return false;
        }
        return true;
    }
};

TEST_F(MagicBoost, RecoloursTheTargetColourRowByRowFromTheBottom) {
    const std::vector<std::vector<int>> rows = {
        {BLUE, RED, BLUE, RED, BLUE, RED}, {RED, RED, BLUE, BLUE, RED, RED}, {RED, BLUE, RED, BLUE}};
    Field(rows);
    controller_->GetColorsInGame();
    // The target at row 2, column 0 is red, and blue is the only other colour on the field, so the
    // outcome can be stated exactly.
    controller_->HandleMagicBall(At(2, 0));

    // Seconds to run, then how many rows (from the bottom) have turned.
    const struct {
        // The seconds add up from one entry to the next: the checks come at about 0, 0.1, 0.2 and
        // 0.35 seconds.
        float seconds;
        int turned;
    } checkpoints[] = {{0.0f, 1}, {0.1f, 1}, {0.1f, 2}, {0.15f, 3}};
    StepFrames(1);
    for (const auto& checkpoint : checkpoints) {
        StepSeconds(checkpoint.seconds);
        for (int row = 0; row < 3; ++row) {
            // With 2 rows turned this holds for rows 1 and 2, while row 0 must still have its
            // reds.
            const bool shouldHaveTurned = row >= 3 - checkpoint.turned;
            EXPECT_EQ(RowTurned(row, rows[static_cast<size_t>(row)]), shouldHaveTurned)
                << "row " << row << " with " << checkpoint.turned << " rows turned";
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (size_t col = 0; col < rows[static_cast<size_t>(row)].size(); ++col) {
            EXPECT_EQ(ColourAt(row, static_cast<int>(col)), BallColor::BLUE) << row << "," << col;
            EXPECT_EQ(At(row, static_cast<int>(col))->itemKind()->itemType, BallItemType::Simple);
        }
    }
    EXPECT_FALSE(log_.Contains("has no colour effect template", engine::LogLevel::Error));
}

TEST_F(MagicBoost, TakesOnlyBubblesThatCanChangeColour) {
    const struct {
        int kind;
        // Having a colour is not enough: the red frog is refused although the red pet and the iced
        // red are taken.
        bool takes;
    } cases[] = {{RED, true},    {BAT_BLUE, true}, {CHANGE_GREEN, true}, {ICE_RED, true},  {PET_RED, true},
                 {STONE, false}, {FIRE, false},    {ABSORBER, false},    {FROG_RED, false}};
    std::vector<int> row;
    for (const auto& c : cases)
        row.push_back(c.kind);
    Field({row});
    for (size_t col = 0; col < row.size(); ++col)
        EXPECT_EQ(mainscript::MagicBoostTakes(At(0, static_cast<int>(col))), cases[col].takes)
            << "kind " << row[col];
    EXPECT_FALSE(mainscript::MagicBoostTakes(nullptr));
}

class ColorEffectTemplates : public engine::test::EngineTest {};

// The absorber's group is looked for 0.45 s after its flash starts, so the flash must end before then.
TEST_F(ColorEffectTemplates, EveryColourFlashEndsBeforeTheAbsorbersGroupIsSought) {
    Templates::Register();
    for (const char* path : mainscript::kEffectedColorFx) {
        const engine::Template* flash = engine::Resources::LoadTemplate(path);
        ASSERT_NE(flash, nullptr) << path;
        // The template adds its components when it is instantiated, so the delay is read from a
        // made object.
        engine::GameObject* made = engine::Object::Instantiate(flash);
        const auto* timer = made->GetComponent<DelayDestroy>();
        ASSERT_NE(timer, nullptr) << path;
        EXPECT_LT(timer->delay, 0.45f) << path;
    }
    EXPECT_NE(engine::Resources::LoadTemplate(mainscript::kChangeColorEffect), nullptr);
}

}  // namespace
