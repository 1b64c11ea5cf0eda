/*
 * Loads the shipped levels by number into LevelData and checks what they hold against the shipped
 * kind table. LevelData is static state that a load fills anew, so the load comes first and the
 * checks after it speak of the level read last. The fixture fetches the table before the test body
 * runs; Codes() then gives the cells of the current level and Kind() turns a code into its table
 * entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/LevelEditorBaseTemplate.h"
#include "engine/core/Log.h"
#include "field/LevelData.h"
#include "field/LevelEditorBase.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogLevel;

constexpr int kShippedLevels = 100;
constexpr int kAllKindsShownBy = 40;

// The shipped levels read with the shipped kind table, as the game reads them.
class ShippedLevels : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelEditorBaseTemplate::Register();
        settings_ = LevelEditorBaseTemplate::Instantiate();
        // A fatal failure in SetUp() keeps gtest from running the test body, so Kind() can use
        // settings_ without a null check.
        ASSERT_NE(settings_, nullptr);
        ASSERT_FALSE(settings_->items.empty());
    }

    // The code is a plain index into the table and is not checked here: it must be at least 0 and
    // below items.size().
    const ItemKind& Kind(int32_t code) const { return settings_->items[static_cast<size_t>(code)]; }

    // The codes of the level just read, over the rows its SIZE gives.
    static std::vector<int32_t> Codes() {
        // The clamp keeps the range inside the fixed grid whatever SIZE gave: a negative row count
        // yields no codes, and one above kRows yields kRows * kColumns.
        const int cells = std::clamp(LevelData::maxRows, 0, LevelData::kRows) * LevelData::kColumns;
        return {LevelData::map.begin(), LevelData::map.begin() + cells};
    }

    LevelEditorBase* settings_ = nullptr;
};

TEST_F(ShippedLevels, EveryLevelReadsCleanlyAndCanBeWon) {
    for (int level = 1; level <= kShippedLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The capture is made anew for each level and before the load, so the warnings counted
        // below belong to this level alone.
        engine::logging::Capture log;
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level));
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_EQ(LevelData::maxCols, LevelData::kColumns);
        EXPECT_GT(LevelData::maxRows, 0);
        EXPECT_LE(LevelData::maxRows, LevelData::kRows);
        EXPECT_FALSE(LevelData::colorsDict.empty());
        EXPECT_EQ(static_cast<int>(LevelData::colorsDict.size()), LevelData::colors);
        EXPECT_GT(LevelData::LimitAmount(), 0.0f);
        EXPECT_TRUE(LevelData::star1 > 0 && LevelData::star1 < LevelData::star2 &&
                    LevelData::star2 < LevelData::star3);

        const std::vector<int32_t> codes = Codes();
        EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [&](int32_t code) {
            return code >= 0 && static_cast<size_t>(code) < settings_->items.size();
        })) << "every code is a kind of the table";
        // Code 0 passes the range check above but is left out here before the table is asked.
        const auto count = [&](BallItemType type) {
            return std::count_if(codes.begin(), codes.end(),
                                 [&](int32_t code) { return code > 0 && Kind(code).itemType == type; });
        };

        // The field controller declares a win on a cleared field under COMPLETE 1, and on a complete
        // pet count under COMPLETE 0.
        switch (LevelData::GetTarget()) {
            case LevelTargetType::Top:
                EXPECT_EQ(LevelData::LevelType(), 1);
                EXPECT_EQ(count(BallItemType::Rotation), 0);
                break;
            case LevelTargetType::Round:
                EXPECT_EQ(LevelData::LevelType(), 1);
                EXPECT_EQ(LevelData::GetTotalTargetCount(), 1);
                EXPECT_EQ(count(BallItemType::Rotation), 1) << "one rotation centre";
                break;
            case LevelTargetType::RescuePets:
                EXPECT_EQ(LevelData::LevelType(), 0);
                EXPECT_GT(LevelData::GetTotalTargetCount(), 0);
                // The number of pets to free must equal the cubs placed, or the count could not
                // come out even.
                EXPECT_EQ(LevelData::GetTotalTargetCount(), count(BallItemType::Cub));
                break;
        }
        EXPECT_FALSE(LevelData::CheckTargetComplete());
    }
}

TEST_F(ShippedLevels, TheTargetKindsMixFromTheStartAndTheFirstLevelsAreGentle) {
    std::set<LevelTargetType> early;
    // The target kind is asked for by number alone; no level has been loaded yet in this test.
    for (int level = 1; level <= 4; ++level)
        early.insert(LevelData::GetTargetOnLevel(level));
    EXPECT_EQ(early.size(), 3u) << "all three target kinds within the first four levels";

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level));
        EXPECT_LE(LevelData::colors, 3);
        for (int32_t code : Codes()) {
            if (code == 0) continue;
            const ItemKind& kind = Kind(code);
            EXPECT_TRUE(kind.itemType == BallItemType::Simple || kind.itemType == BallItemType::Cub);
            // The colour is compared by its number, so this check rests on the order of the colour
            // enum.
            EXPECT_LE(static_cast<int>(kind.color), 5) << "plain colours only";
        }
    }
}

TEST_F(ShippedLevels, EveryKindOfTheTableAppearsByLevelForty) {
    std::set<int32_t> shown;
    for (int level = 1; level <= kAllKindsShownBy; ++level) {
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level));
        for (int32_t code : Codes())
            shown.insert(code);
    }
    // Code 0 may be in the set too, but the loop starts at 1 and never asks for it.
    for (int32_t code = 1; code < static_cast<int32_t>(settings_->items.size()); ++code)
        EXPECT_TRUE(shown.count(code)) << Kind(code).sprite.name << " (" << code << ")";
}

}  // namespace
