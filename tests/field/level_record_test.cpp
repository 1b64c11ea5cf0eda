/*
 * Checks the static level record and the bubble kinds it works with: how colours split and match,
 * how enum values become names and back, how targets count towards completion, and what a kind
 * holds before and after a lookup in the table. The colour and name tests are plain calls without
 * set-up. The record tests read and write state shared through LevelData, so they call
 * StaticReset::ResetAll before relying on it. The table tests take their settings and captured log
 * from the KindTableTest fixture.
 */
#include <gtest/gtest.h>

#include "KindTableFixture.h"
#include "engine/core/StaticState.h"
#include "field/LevelGoalKind.h"
#include "field/PowerUpKind.h"

namespace {

using C = BallColor;

// A two-colour name yields its parts in the order the name gives them, so GreenYellow becomes
// GREEN then YELLOW. ORANGE, random and the unnamed value 42 yield an empty list, but 0 comes back
// as a list holding 0 itself.
TEST(BallColours, GetItemColorReadsTwoColourNames) {
    struct Case {
        C color;
        std::vector<C> colours;
    };
    const Case cases[] = {
        {C::BLUE, {C::BLUE}},
        {C::YELLOW, {C::YELLOW}},
        {C::BlueGreen, {C::BLUE, C::GREEN}},
        {C::BlueeRed, {C::BLUE, C::RED}},
        {C::GreenYellow, {C::GREEN, C::YELLOW}},
        {C::GreenViolet, {C::GREEN, C::VIOLET}},
        {C::RedYellow, {C::RED, C::YELLOW}},
        {C::YellowViolet, {C::YELLOW, C::VIOLET}},
        {C::ORANGE, {}},
        {C::random, {}},
        {C::Unbreakable, {}},
        {C::RandomTwo, {}},
        {static_cast<C>(0), {static_cast<C>(0)}},
        {static_cast<C>(42), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        EXPECT_EQ(LevelData::GetItemColor(c.color), c.colours);
        // The overload taking a kind must agree with the one taking a bare colour; the kind's
        // empty sprite plays no part.
        EXPECT_EQ(LevelData::GetItemColor(ItemKind(SpriteAsset{}, c.color, BallItemType::Simple)), c.colours);
    }
}

// The match works in both directions and needs one whole name inside the other, letter case aside:
// RED lies in BlueeRed, and random in RandomTwo. BlueGreen and GreenRed share green, but neither
// name contains the other, so they do not match.
TEST(BallColours, SameColorMatchesNamesContainedInEachOther) {
    struct Case {
        C a, b;
        bool same;
    };
    const Case cases[] = {
        {C::RED, C::RED, true},
        {C::RED, C::BLUE, false},
        {C::RED, C::BlueeRed, true},
        {C::BlueeRed, C::RED, true},
        {C::BLUE, C::BlueeRed, true},
        {C::GREEN, C::GreenViolet, true},
        {C::VIOLET, C::GreenViolet, true},
        {C::YELLOW, C::GreenViolet, false},
        {C::BlueGreen, C::GreenRed, false},
        {C::BlueGreen, C::BlueGreen, true},
        {C::random, C::RandomTwo, true},
        {C::random, C::RED, false},
        {C::Unbreakable, C::RED, false},
        {C::ORANGE, C::RED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.a)) + " " + std::to_string(static_cast<int>(c.b)));
        EXPECT_EQ(LevelData::SameColor(c.a, c.b), c.same);
    }
}

// A value without a member, such as 0 or -3 for BallColor, comes out as its digits. Spellings such
// as BlueeRed and EnegyBomb are part of the expected result, so renaming a member changes what
// these calls return.
TEST(EnumNames, ConvertEnumToStringGivesMemberNamesOrDigits) {
    EXPECT_EQ(LevelData::ConvertEnumToString<BallColor>(10), "BlueeRed");
    EXPECT_EQ(LevelData::ConvertEnumToString<BallColor>(7), "random");
    EXPECT_EQ(LevelData::ConvertEnumToString<BallColor>(0), "0");
    EXPECT_EQ(LevelData::ConvertEnumToString<BallColor>(-3), "-3");
    EXPECT_EQ(LevelData::ConvertEnumToString<BreakType>(0), "0");
    EXPECT_EQ(LevelData::ConvertEnumToString<BreakType>(2), "Frog");
    EXPECT_EQ(LevelData::ConvertEnumToString<PowerUpKind>(7), "EnegyBomb");
    EXPECT_EQ(LevelData::ConvertEnumToString<LevelGoalKind>(1), "消除泡泡");
    // The reverse lookup is case-sensitive and reports an unknown name as nullopt.
    EXPECT_EQ(EnumMemberByName<BallItemType>("FlyBall"), BallItemType::FlyBall);
    EXPECT_EQ(EnumMemberByName<BallItemType>("flyball"), std::nullopt);
}

TEST(LevelRecord, LimitAmountStoresNegativeValuesAsZero) {
    engine::StaticReset::ResetAll();
    // Without an argument LimitAmount reads the value, with one it stores it; 40 is what a reset
    // leaves.
    EXPECT_EQ(LevelData::LimitAmount(), 40.0f);
    LevelData::LimitAmount(-1.5f);
    EXPECT_EQ(LevelData::LimitAmount(), 0.0f);
    LevelData::LimitAmount(2.5f);
    EXPECT_EQ(LevelData::LimitAmount(), 2.5f);
}

// --- Targets ---------------------------------------------------------------------------------------

TEST(Targets, EachKindCountsAsItShould) {
    TargetManager top(LevelTargetType::Top);
    top.AddTargetCount(5);
    // The count of 0 already equals a total of 0, so a bare comparison of the two would call this
    // target complete.
    top.SetTotalTargetCount(0);
    EXPECT_EQ(top.GetTargetCount(), 0);
    EXPECT_FALSE(top.CheckTargetComplete()) << "a Top target is never complete by count";

    for (LevelTargetType kind : {LevelTargetType::Round, LevelTargetType::RescuePets}) {
        TargetManager counted(kind);
        counted.SetTotalTargetCount(2);
        counted.AddTargetCount(1);
        EXPECT_FALSE(counted.CheckTargetComplete());
        counted.AddTargetCount(1);
        EXPECT_TRUE(counted.CheckTargetComplete());
        EXPECT_EQ(counted.GetTargetCount(), 2);
        EXPECT_EQ(counted.GetTotalTargetCount(), 2);
    }
}

TEST(Targets, TheRecordForwardsAndCountsOnlyOnLevelsOfTypeZero) {
    engine::StaticReset::ResetAll();
    // With no target set GetTarget still answers RescuePets, so it cannot tell "none" from a real
    // rescue target; IsTargetCubs can.
    EXPECT_EQ(LevelData::GetTarget(), LevelTargetType::RescuePets) << "no target yet";
    EXPECT_FALSE(LevelData::IsTargetCubs());
    EXPECT_FALSE(LevelData::CheckTargetComplete());

    LevelData::SetTarget(LevelTargetType::RescuePets);
    EXPECT_TRUE(LevelData::IsTargetCubs());
    LevelData::SetTotalTargetCount(2);
    // On a level of type 1 the add is dropped and the count stays 0; the same call counts once the
    // type is back to 0.
    LevelData::LevelType(1);
    LevelData::AddTargetCount(2);
    EXPECT_EQ(LevelData::GetTargetCount(), 0);
    LevelData::LevelType(0);
    LevelData::AddTargetCount(2);
    EXPECT_EQ(LevelData::GetTargetCount(), 2);
    EXPECT_TRUE(LevelData::CheckTargetComplete());

    LevelData::SetTarget(LevelTargetType::RescuePets);
    EXPECT_EQ(LevelData::GetTargetCount(), 0) << "a new target discards the previous count";
    LevelData::SetTarget(LevelTargetType::Top);
    EXPECT_FALSE(LevelData::IsTargetCubs());
    // Leaves no target behind for later tests in the same process.
    engine::StaticReset::ResetAll();
}

// --- Kinds -----------------------------------------------------------------------------------------

TEST(ItemKinds, FreshKindsScoreTenAndHoldNothingElse) {
    const ItemKind fresh;
    EXPECT_EQ(fresh.score, 10);
    EXPECT_TRUE(fresh.sprite.empty());
    // Zero has no member name in BallColor or BreakType, so both fields are compared as numbers.
    EXPECT_EQ(static_cast<int>(fresh.color), 0);
    EXPECT_EQ(fresh.itemType, BallItemType::Simple);
    EXPECT_EQ(static_cast<int>(fresh.breakType), 0);
    EXPECT_EQ(fresh.powerUp, PowerUpKind::NONE);
    EXPECT_TRUE(fresh.prefab.empty());
    EXPECT_EQ(fresh.applyingPrefab, PrefabApplyMode::Replace);
    EXPECT_TRUE(fresh.onDestroyEffect.empty());
    EXPECT_EQ(fresh.appearBallAfterDestroyNum, 0);

    const ItemKind made(SpriteAsset::FromPath("Balls/pet_red"), C::RED, BallItemType::Cub);
    EXPECT_EQ(made.score, 10);
    // The sprite's name is the last part of its path.
    EXPECT_EQ(made.sprite.name, "pet_red");
    EXPECT_EQ(made.itemType, BallItemType::Cub);
}

class ItemKindTable : public KindTableTest {};

TEST_F(ItemKindTable, NextStageComesFromTheTable) {
    const ItemKind& ice = settings_->items[kinds::ICE_BLUE];
    // Addresses are compared: the next stage is the table's own entry, not a copy of it.
    EXPECT_EQ(ice.GetNextBallAfterDestroy(), &settings_->items[kinds::BLUE]);

    // Working on a copy keeps the table intact. A next stage of 99, which the table does not hold,
    // gives null and an error that names the number.
    ItemKind broken = ice;
    broken.appearBallAfterDestroyNum = 99;
    EXPECT_EQ(broken.GetNextBallAfterDestroy(), nullptr);
    EXPECT_TRUE(log_.Contains("names next stage 99", engine::LogLevel::Error));
}

TEST_F(ItemKindTable, ItemsNamesKeepOneEntryPerKind) {
    // A kind without a sprite must leave an empty name in its place. Positions in the list are
    // kind numbers, so dropping the entry would shift each later name down by one.
    settings_->items[kinds::RED].sprite = SpriteAsset{};
    const std::vector<std::string> names = settings_->GetItemsName();
    ASSERT_EQ(names.size(), settings_->items.size());
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[kinds::RED], "");
    EXPECT_EQ(names[kinds::BLUE], "1");
}

}  // namespace
