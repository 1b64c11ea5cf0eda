/*
 * Checks how a bubble's ColorManager turns a colour into an item kind, through three SetColor
 * overloads and a random draw, and how it removes loose bubbles. BallType takes the requested
 * colour even where no kind fits, so it can differ from the kind's own colour.
 */
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

class Colours : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n");
    }

    static ColorManager* Switch(Ball* ball) { return ball->GetComponent<ColorManager>(); }
};

TEST_F(Colours, APlainColourTakesItsSimpleKindAndAMissingOneKeepsTheBubble) {
    Ball* ball = MakeBall(ICE_BLUE);
    Switch(ball)->SetColor(BallColor::YELLOW);
    EXPECT_EQ(ball->itemKind(), Kind(YELLOW));
    EXPECT_EQ(Switch(ball)->BallType, BallColor::YELLOW);

    Ball* iced = MakeBall(ICE_BLUE);
    // No kind is found for ORANGE, so kind and decoration stay while BallType still changes.
    Switch(iced)->SetColor(BallColor::ORANGE);
    EXPECT_EQ(iced->itemKind(), Kind(ICE_BLUE));
    EXPECT_EQ(iced->prefabList.size(), 1u) << "the decoration stays";
    EXPECT_EQ(Switch(iced)->BallType, BallColor::ORANGE);
}

TEST_F(Colours, KeepingTypeAndOverlayFindsTheKindOfTheNewColourOrFallsBackToTheSecondEntry) {
    struct Case {
        int from;
        BallColor to;
        int expected;
    };
    // ICE_BLUE to RED finds ICE_RED. ICE_BLUE to YELLOW finds no iced yellow and ends at BLUE,
    // although BallType says YELLOW. SHADOW_GREEN stays itself and does not become plain GREEN.
    for (const Case& c : {Case{ICE_BLUE, BallColor::RED, ICE_RED}, Case{RED, BallColor::GREEN, GREEN},
                          Case{PET_RED, BallColor::BLUE, BLUE}, Case{ICE_BLUE, BallColor::YELLOW, BLUE},
                          Case{SHADOW_GREEN, BallColor::GREEN, SHADOW_GREEN}}) {
        Ball* ball = MakeBall(c.from);
        Switch(ball)->SetColor(ball, c.to);
        EXPECT_EQ(ball->itemKind(), Kind(c.expected)) << c.from << " to " << static_cast<int>(c.to);
        EXPECT_EQ(Switch(ball)->BallType, c.to);
    }
}

TEST_F(Colours, ARandomColourAlwaysDropsTheDecorationsFirst) {
    // The draw is random, so it is repeated and either colour of the level is accepted.
    for (int attempt = 0; attempt < 6; ++attempt) {
        Ball* ball = MakeBall(ICE_BLUE);
        Switch(ball)->ChangeRandomColor();
        EXPECT_TRUE(ball->prefabList.empty());
        const BallColor colour = ball->itemKind()->color;
        EXPECT_TRUE(colour == BallColor::BLUE || colour == BallColor::RED) << static_cast<int>(colour);
        EXPECT_EQ(ball->itemKind()->itemType, BallItemType::Simple);
    }
}

TEST_F(Colours, ARandomColourFromAnEmptyTableKeepsTheColourWithAWarning) {
    Ball* ball = MakeBall(RED);
    // Cleared only after the bubble is made, so that just the draw meets the empty table.
    LevelData::colorsDict.clear();
    Switch(ball)->ChangeRandomColor();
    EXPECT_EQ(ball->itemKind(), Kind(RED));
    EXPECT_TRUE(log_.Contains("no colours to draw from", engine::LogLevel::Warning));
}

TEST_F(Colours, TheRecordingFormShowsTheCurrentKindsPictureAgain) {
    Ball* ball = MakeBall(GREEN);
    auto* picture = ball->GetComponent<engine::SpriteRenderer>();
    picture->SetSprite(nullptr);
    // The int32_t argument picks the overload that leaves the kind alone: 4 is stored as VIOLET,
    // while the picture cleared above is loaded again from the GREEN kind.
    Switch(ball)->SetColor(int32_t{4});
    EXPECT_EQ(picture->sprite(), engine::Resources::LoadSprite(Kind(GREEN)->sprite.path));
    EXPECT_EQ(ball->itemKind(), Kind(GREEN));
    EXPECT_EQ(Switch(ball)->BallType, BallColor::VIOLET);
}

TEST_F(Colours, ALooseBubbleIsRemovedOnceItReachesMinusSixteen) {
    struct Case {
        float y;
        bool parented;
        bool removed;
    };
    // The limit is inclusive: -16 is removed, -15.99 stays. A bubble with a parent stays even at
    // -40.
    for (const Case& c : {Case{-16.0f, false, true}, Case{-15.99f, false, false}, Case{-40.0f, true, false},
                          Case{-17.0f, false, true}}) {
        Ball* ball = MakeBall(BLUE);
        if (!c.parented) ball->transform()->SetParent(nullptr);
        ball->transform()->SetPosition({0.0f, c.y, 0.0f});
        // A Ref can still be tested once the bubble is gone; the raw pointer cannot.
        const engine::Ref<Ball> ref(ball);
        StepFrames(2);
        EXPECT_EQ(!ref, c.removed) << c.y << (c.parented ? " under a parent" : "");
    }
}

TEST_F(Colours, EachStartingSwitchBecomesTheLastOne) {
    // Lets the level's own bubbles start first. THIS changes when a switch starts, not when it is
    // created.
    StepFrames(1);
    Ball* latest = MakeBall(GREEN);
    EXPECT_NE(ColorManager::THIS.Get(), Switch(latest));
    StepFrames(1);
    EXPECT_EQ(ColorManager::THIS.Get(), Switch(latest));
}

}  // namespace
