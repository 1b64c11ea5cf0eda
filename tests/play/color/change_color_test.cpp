/*
 * Checks which colour a colour-changing bubble takes next, first by calling ChangeToNextColor with
 * a chosen set of field colours, then through a whole round. The set lives in
 * mainscript::colorsDict, which the first test fills by hand, so it need not match the bubbles
 * that Field lays out.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/play/color/ColorScene.h"

namespace {

using namespace colorkinds;
using C = BallColor;

struct StepCase {
    const char* name;
    int kind;
    std::vector<C> field;
    C expected;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class NextColour : public ColorScene, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NextColour, StepsToTheNextFieldColour) {
    const StepCase& c = GetParam();
    Field({{BLUE, BLUE, BLUE}, {c.kind}});
    mainscript::colorsDict.clear();
    // The size before each insertion is the key, so {GREEN, RED} is stored as 0 for green and 1
    // for red.
    for (C color : c.field)
        mainscript::colorsDict[static_cast<int32_t>(mainscript::colorsDict.size())] = color;
    Ball* ball = At(1, 0);
    controller_->ChangeToNextColor(ball);
    ASSERT_NE(ball->itemKind(), nullptr);
    EXPECT_EQ(ball->itemKind()->color, c.expected);
    // The bubble stays a colour-changing one, so it can step again in a later round.
    EXPECT_EQ(ball->itemKind()->itemType, BallItemType::ChangeColor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextColour,
    ::testing::Values(
        StepCase{"OneStep", CHANGE_GREEN, {C::GREEN, C::RED}, C::RED},
        StepCase{"SkipsColoursNotOnTheField", CHANGE_GREEN, {C::GREEN, C::BLUE, C::YELLOW}, C::YELLOW},
        StepCase{"YellowWrapsToBlue", CHANGE_YELLOW, {C::YELLOW, C::BLUE}, C::BLUE},
        StepCase{"WrapsAndStepsOn", CHANGE_YELLOW, {C::YELLOW, C::GREEN}, C::GREEN},
        StepCase{"OneFieldColourKeepsIt", CHANGE_GREEN, {C::GREEN}, C::GREEN},
        StepCase{"ColourOutsideThePlayableOnesBecomesBlue", CHANGE_ORANGE, {C::RED, C::BLUE}, C::BLUE},
        StepCase{
            "NoPlayableFieldColourStopsAfterFiveSteps", CHANGE_ORANGE, {C::ORANGE, C::BlueGreen}, C::ORANGE}),
    [](const auto& test) { return std::string(test.param.name); });

class ChangeColorRound : public ColorScene {};

TEST_F(ChangeColorRound, ARoundThatReturnsToPlayStepsEveryColourChangingBubble) {
    Field({{BLUE, BLUE, BLUE}, {CHANGE_GREEN, RED, CHANGE_RED}});
    controller_->GetColorsInGame();
    holder_->GameStatus(GameState::BlockedGame);
    controller_->NewRound();
    StepSeconds(0.2f);
    EXPECT_EQ(holder_->GameStatus(), GameState::Playing);
    EXPECT_EQ(At(1, 0)->itemKind(), Kind(CHANGE_RED));
    EXPECT_EQ(At(1, 2)->itemKind(), Kind(CHANGE_BLUE)) << "red steps past the colours not on the field";
    // A plain bubble between the two keeps its kind.
    EXPECT_EQ(At(1, 1)->itemKind(), Kind(RED));
    EXPECT_TRUE(log_.Contains("<color=#0000ff>Change Color</color>"));
}

}  // namespace
