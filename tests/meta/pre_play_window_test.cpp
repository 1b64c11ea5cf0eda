// The pre-play window on the map: the level's boosts locked by level, a boost bought at a count of
// 0, and the life shop that a player without lives meets.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/io/Prefs.h"
#include "field/PreLevelBoosts.h"
#include "meta/MenuPlay.h"
#include "tests/meta/WindowsTest.h"

namespace {

using engine::Prefs;

// Adds one way in for tests that need the window ready to be pressed; a test about the opening
// itself selects its level directly.
class PrePlayWindowTest : public WindowsTest {
protected:
    // The map with the pre-play window open on `level`, past its opening.
    void OpenLevel(int level) {
        OpenMap();
        InitScript::Instance->SeleckLevel(level);
        ASSERT_TRUE(Shown("MenuPlay"));
        // Waits out the opening, during which a press on Play is ignored.
        StepSeconds(0.6f);
    }
};

TEST_F(PrePlayWindowTest, TheBoostsOpenByLevel) {
    struct Case {
        int level;
        bool aim, switchBalls, moves;
    };
    // From level 3 to level 6 each step opens one more boost: switch balls at 4, aim at 5 and
    // moves at 6. Neighbouring levels pin each threshold from both sides.
    for (const Case& c : {Case{3, false, false, false}, Case{4, false, true, false}, Case{5, true, true, false},
                          Case{6, true, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        OpenLevel(c.level);
        const std::pair<const char*, bool> boosts[] = {
            {"MenuPlay/Image/AimBoost", c.aim},
            {"MenuPlay/Image/ExtraSwitchBallsBoost", c.switchBalls},
            {"MenuPlay/Image/ExtraMoveBoost", c.moves}};
        for (const auto& [path, open] : boosts) {
            SCOPED_TRACE(path);
            EXPECT_EQ(Shown(std::string(path) + "/Locked"), !open);
            // None is left, so an open boost's press offers it in the shop; a locked one does nothing.
            ClickAt(path);
            EXPECT_EQ(Shown("MenuBoostShop"), open);
            // Hidden by hand before the next boost is tried. At level 4 the shop opened by the
            // switch boost would otherwise still be up when the locked moves boost is checked.
            Part("MenuBoostShop")->SetActive(false);
        }
    }
}

TEST_F(PrePlayWindowTest, ABoostBoughtAtACountOfZeroTakesItsPriceAndIsChosen) {
    OpenLevel(4);
    InitScript::Instance->SetGems(100);
    ASSERT_EQ(InitScript::boostSwitch, 0);
    // At a count of 0 the boost shows its add sign, and a press leads to the shop.
    EXPECT_TRUE(Shown("MenuPlay/Image/ExtraSwitchBallsBoost/Info/Add"));
    ClickAt("MenuPlay/Image/ExtraSwitchBallsBoost");
    ASSERT_TRUE(Shown("MenuBoostShop"));
    EXPECT_EQ(TextOf("MenuBoostShop/Image/Buy/Price"), "30");
    ClickAt("MenuBoostShop/Image/Buy");
    EXPECT_FALSE(Shown("MenuBoostShop"));
    // 100 gems less the price of 30, in memory and, on the next line, in the stored preferences.
    EXPECT_EQ(InitScript::Gems, 70);
    EXPECT_EQ(Prefs::GetInt("Gems"), 70);
    EXPECT_EQ(InitScript::boostSwitch, 1) << "a pre-level boost is paid when the level starts";
    // The choice is kept in this flag while the count stays at 1. An in-play boost differs: it is
    // spent the moment it is bought.
    EXPECT_TRUE(PreLevelBoosts::ExtraSwitchBallsBoost);
    EXPECT_TRUE(Shown("MenuPlay/Image/ExtraSwitchBallsBoost/Check"));

    ClickAt("MenuPlay/Image/Close");
    EXPECT_FALSE(PreLevelBoosts::ExtraSwitchBallsBoost) << "closing the window drops the choice";
    EXPECT_EQ(Status(), GameState::Map);
}

TEST_F(PrePlayWindowTest, WithoutTheGemsTheShopSellsNothing) {
    OpenLevel(4);
    // One gem below the price of 30, so the shop has to stay open with the gems, the count and the
    // choice unchanged.
    InitScript::Instance->SetGems(29);
    ClickAt("MenuPlay/Image/ExtraSwitchBallsBoost");
    ClickAt("MenuBoostShop/Image/Buy");
    EXPECT_TRUE(Shown("MenuBoostShop"));
    EXPECT_EQ(InitScript::Gems, 29);
    EXPECT_EQ(InitScript::boostSwitch, 0);
    EXPECT_FALSE(PreLevelBoosts::ExtraSwitchBallsBoost);
}

TEST_F(PrePlayWindowTest, PlayWaitsForTheOpeningThenStartsTheLevelBehindTheLoadingScreen) {
    OpenMap();
    // Selects the level directly instead of through OpenLevel, which would wait until the opening
    // is over.
    InitScript::Instance->SeleckLevel(1);
    ClickAt("MenuPlay/Image/Play");
    EXPECT_TRUE(Shown("MenuPlay")) << "the window is still opening";
    StepSeconds(0.5f);
    ClickAt("MenuPlay/Image/Play");
    EXPECT_FALSE(Shown("MenuPlay"));
    EXPECT_TRUE(engine::GameObject::Find("CanvasLoading/Loading"));
    // Starting the level only marks that a life is due; the count is still 5 once the play scene
    // has loaded.
    EXPECT_TRUE(InitScript::LifeSpendable);
    ASSERT_TRUE(WaitForScene("game"));
    EXPECT_EQ(InitScript::Lifes, 5) << "the life is charged back on the map";
}

TEST_F(PrePlayWindowTest, WithNoLivesPlayOpensTheLifeShopAndALifeCostsFiftyGems) {
    OpenLevel(1);
    // Set after the map has opened, so that nothing done on arrival changes the number before Play
    // is pressed.
    InitScript::Lifes = 0;
    InitScript::Instance->SetGems(60);
    ClickAt("MenuPlay/Image/Play");
    ASSERT_TRUE(Shown("MenuLifeShop"));
    // A few frames give a wrongly started level the chance to show itself as a change of scene.
    StepFrames(5);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "map");
    ClickAt("MenuLifeShop/Image/Buy");
    // One purchase gives one life, from 0 to 1, and takes 50 of the 60 gems.
    EXPECT_EQ(InitScript::Lifes, 1);
    EXPECT_EQ(InitScript::Gems, 10);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 1);
    EXPECT_FALSE(Shown("MenuLifeShop"));
}

TEST_F(PrePlayWindowTest, DuringUnlimitedLivesALevelStartsWithNoLifeLeftAndCostsNone) {
    OpenLevel(1);
    InitScript::Lifes = 0;
    InitScript::AddUnlimitedLifeTime(3600.f);
    // Set to 0 again after the unlimited time is added, so the level can start only because of
    // that time and not through a life gained along the way.
    InitScript::Lifes = 0;
    ClickAt("MenuPlay/Image/Play");
    EXPECT_FALSE(Shown("MenuLifeShop"));
    // No life is marked as due, unlike an ordinary start.
    EXPECT_FALSE(InitScript::LifeSpendable);
    ASSERT_TRUE(WaitForScene("game"));
}

// A level never won sits the window's panel 150 higher and shows no stars; a won one shows its stars
// and the sign that it was won.
TEST_F(PrePlayWindowTest, TheWindowShowsTheStarsOfALevelWonBefore) {
    // Stored before the map opens, under the key of level 2 with its number padded to three
    // digits. Level 3 has no entry and stands for a level never won.
    Prefs::SetInt("Level.002.StarsCount", 2);
    for (const auto& [level, stars] : {std::pair{3, 0}, std::pair{2, 2}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        OpenLevel(level);
        EXPECT_FLOAT_EQ(Part("MenuPlay/Image")->transform()->localPosition().y, stars > 0 ? 0.f : 150.f);
        EXPECT_EQ(Shown("MenuPlay/Image/Win"), stars > 0);
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(Shown("MenuPlay/Image/Stars/Star" + std::to_string(star)), star <= stars) << star;
        // Closes the window so that the next level opens it afresh, with its own stars and panel
        // position.
        ClickAt("MenuPlay/Image/Close");
    }
}

TEST_F(PrePlayWindowTest, TheSoundAndMusicSwitchesAreKept) {
    OpenMap();
    engine::GameObject* musicObject = engine::GameObject::Find("Music");
    ASSERT_NE(musicObject, nullptr) << "the map plays its music";
    auto* music = musicObject->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    // Shows the settings window directly, as this test is about its switches and not about the way
    // to it.
    Part("MenuSettings")->SetActive(true);
    ClickAt("MenuSettings/Image/SoundSwitch/Switch");
    EXPECT_EQ(Prefs::GetInt("Sound"), 0);
    // A switch must change the flag in memory as well as the stored value.
    EXPECT_FALSE(InitScript::sound);
    EXPECT_FALSE(Shown("MenuSettings/Image/SoundSwitch/Switch/On"));
    ClickAt("MenuSettings/Image/MusicSwitch/Switch");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.f);
    // The switch silences the music that is already playing, not just what starts later.
    EXPECT_FLOAT_EQ(music->volume, 0.f);
    EXPECT_FALSE(InitScript::music);

    // A second press brings the sound back, so the switch works both ways.
    ClickAt("MenuSettings/Image/SoundSwitch/Switch");
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_TRUE(Shown("MenuSettings/Image/SoundSwitch/Switch/On"));
}

}  // namespace
