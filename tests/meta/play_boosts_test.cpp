// The boosts and the lamp on the play screen: locks by level, a boost used on the launcher's bubble,
// the shop for a boost that has run out.
#include <string>

#include "engine/io/Prefs.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "meta/Lamp.h"
#include "play/mainscript.h"
#include "tests/meta/WindowsTest.h"

namespace {

using engine::Prefs;

// Asks the launcher's square anew on each call, so a check after a click sees the ball that sits
// there at that moment.
Ball* CatapultBall() {
    return mainscript::Instance()->boxCatapult->GetComponent<Square>()->Busy();
}

TEST_F(WindowsTest, InPlayBoostsUnlockAfterTheirLevels) {
    struct Case {
        int level;
        bool colorOpen, fireOpen;
    };
    // Level 23 opens fire but not yet colour, and 24 opens both. Fire is still shut at 15, while
    // the purchase test below buys it at 16.
    for (const Case& c : {Case{15, false, false}, Case{23, false, true}, Case{24, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayUntilPlaying(c.level);
        EXPECT_EQ(Shown("Boosts/BoostColor/Locked"), !c.colorOpen);
        EXPECT_EQ(Shown("Boosts/BoostColor/Info"), c.colorOpen);
        EXPECT_EQ(Shown("Boosts/BoostFire/Locked"), !c.fireOpen);
        EXPECT_TRUE(Shown("Boosts/BoostLightning/Locked"));
        ClickAt("Boosts/BoostColor");
        EXPECT_EQ(Shown("MenuBoostShop"), c.colorOpen) << "none is left, so an open boost offers the shop";
    }
}

TEST_F(WindowsTest, AnInPlayBoostTurnsTheLauncherBubbleOnceUntilItIsShot) {
    // Stored before the level loads, so the counter starts at 1 and the click spends that one
    // boost instead of opening the shop.
    Prefs::SetInt("BoostColor", 1);
    PlayUntilPlaying(24);
    EXPECT_EQ(TextOf("Boosts/BoostColor/Info/Num/Text"), "1");
    EXPECT_TRUE(Shown("Boosts/BoostColor/Info/Num"));
    ClickAt("Boosts/BoostColor");
    EXPECT_TRUE(CatapultBall()->colorBoost);
    EXPECT_EQ(InitScript::boostColor, 0);
    EXPECT_EQ(Prefs::GetInt("BoostColor"), 0);
    EXPECT_TRUE(Shown("Boosts/BoostColor/Check"));
    EXPECT_TRUE(InitScript::Instance->BoostActivated);

    // With the flag cleared by hand, the tick is what is left to hold the press back. The count is
    // already 0, so a press that got through would open the shop.
    InitScript::Instance->BoostActivated = false;
    ClickAt("Boosts/BoostColor");
    EXPECT_FALSE(Shown("MenuBoostShop")) << "the tick holds a second press until the shot";
    // Raises the throw event without a real shot; that is enough to take the tick away and bring
    // back the count.
    Ball::OnThrew.Invoke();
    EXPECT_FALSE(Shown("Boosts/BoostColor/Check"));
    EXPECT_EQ(TextOf("Boosts/BoostColor/Info/Num/Text"), "0");
    EXPECT_TRUE(Shown("Boosts/BoostColor/Info/Add"));
}

TEST_F(WindowsTest, ABoostBoughtInPlayIsUsedAtOnce) {
    PlayUntilPlaying(16);
    InitScript::Instance->SetGems(100);
    ClickAt("Boosts/BoostFire");
    ASSERT_TRUE(Shown("MenuBoostShop"));
    EXPECT_EQ(TextOf("MenuBoostShop/Image/Ribbon/Title"), "FIRE");
    ClickAt("MenuBoostShop/Image/Buy");
    EXPECT_EQ(InitScript::Gems, 50);
    EXPECT_EQ(InitScript::boostFire, 0) << "bought and spent";
    EXPECT_EQ(CatapultBall()->PowerUp(), PowerUpKind::FIRE);
    EXPECT_TRUE(Shown("Boosts/BoostFire/Check"));
}

TEST_F(WindowsTest, TheLampFillsWithFifteenBubblesOfItsColourAndGivesItsPowerUp) {
    PlayUntilPlaying(3);
    auto* lamp = Part("Lamp")->GetComponent<Lamp>();
    // A red bubble outside play comes first. Were it counted, the 14 reds below would bring the
    // lamp to 15 and the check for a lamp not yet full would fail.
    GameEvent::Instance->gameStatus = GameState::WinProccess;
    Ball::OnDestroy.Invoke(BallColor::RED);
    GameEvent::Instance->gameStatus = GameState::Playing;
    for (int i = 0; i < 14; ++i)
        Ball::OnDestroy.Invoke(BallColor::RED);
    Ball::OnDestroy.Invoke(BallColor::BLUE);
    EXPECT_FALSE(lamp->Full()) << "only its colour while playing";
    EXPECT_FALSE(Shown("Lamp/Light"));
    // Pressing a lamp that is not full must leave the launcher's bubble without a power-up.
    ClickAt("Lamp/Frame");
    EXPECT_EQ(CatapultBall()->PowerUp(), PowerUpKind::NONE);

    // The fifteenth red in play: 14 came from the loop, and neither the early red nor the blue
    // counted.
    Ball::OnDestroy.Invoke(BallColor::RED);
    EXPECT_TRUE(lamp->Full());
    EXPECT_TRUE(Shown("Lamp/Light"));
    // Taking the power-up empties the lamp, so its light goes out and the flash shows in its
    // place.
    ClickAt("Lamp/Frame");
    EXPECT_EQ(CatapultBall()->PowerUp(), PowerUpKind::FIRE);
    EXPECT_FALSE(lamp->Full());
    EXPECT_FALSE(Shown("Lamp/Light"));
    EXPECT_TRUE(Shown("Lamp/Flash"));
}

}  // namespace
