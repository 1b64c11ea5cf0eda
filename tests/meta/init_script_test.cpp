/*
 * Checks the store that keeps lives, gems, boosts, level rewards and the unlimited-life period
 * both in static members and in Prefs. Most tests build it with MakeStore, call an operation and
 * compare memory with the stored key, since the two may differ on purpose. Restart followed by
 * MakeStore shows what survives a new run, and Advance moves the clock for the timed rules. Keys
 * that the store reads at its start have to be set before MakeStore.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "field/LevelEditorBase.h"
#include "play/GameEvent.h"
#include "tests/meta/StoreTest.h"

namespace {

using engine::Prefs;

class InitScriptTest : public StoreTest {};

TEST_F(InitScriptTest, FirstRunSetsTheStartingValuesAndASecondRunKeepsWhatThePlayerHas) {
    InitScript* store = MakeStore();
    ASSERT_NE(LevelEditorBase::THIS, nullptr) << "the store makes the settings object it reads";
    EXPECT_EQ(LevelEditorBase::THIS->gameObject()->name(), "LevelEditorBase");
    EXPECT_EQ(InitScript::Instance.Get(), store);
    EXPECT_TRUE(InitScript::FirstTime);
    EXPECT_EQ(Prefs::GetInt("Lauched"), 1);
    EXPECT_EQ(Prefs::GetInt("Gems"), LevelEditorBase::THIS->FirstGems);
    EXPECT_EQ(Prefs::GetInt("Lifes"), LevelEditorBase::THIS->CapOfLife);
    EXPECT_EQ(InitScript::Gems, 20);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 1.0f);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    StepFrames(1);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);

    store->SpendGems(13);
    // Assigned straight to memory, unlike the gems, which SpendGems stores itself; only the end of
    // the store can write this value.
    InitScript::Lifes = 3;
    Prefs::SetFloat("Music", 0.0f);
    // The old store goes and 60 seconds pass before the next one is made.
    Restart(60.0);
    MakeStore();
    EXPECT_FALSE(InitScript::FirstTime);
    EXPECT_EQ(InitScript::Gems, 7);
    EXPECT_EQ(InitScript::Lifes, 3) << "lives held in memory are written when the store goes";
    EXPECT_EQ(Prefs::GetInt("Lauched"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.0f);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
}

TEST_F(InitScriptTest, TheMusicObjectTakesTheStoredVolume) {
    // Marks the first run as done; otherwise the starting volume of 1 would replace the zero
    // stored next.
    Prefs::SetInt("Lauched", 1);
    Prefs::SetFloat("Music", 0.0f);
    // The object has to exist before the store, which looks for it when it starts.
    auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    MakeStore();
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
}

// GetLevelReward is not a plain getter: each call counts one win for the level and returns the
// reward for it. The first four wins pay 5, 3, 2 and 1 and later ones nothing, but the count still
// grows, so six calls store 6.
TEST_F(InitScriptTest, TheLevelRewardFallsWithEachWinAndCountsEveryOne) {
    MakeStore();
    std::vector<int> rewards;
    for (int win = 0; win < 6; ++win)
        rewards.push_back(InitScript::GetLevelReward(12));
    EXPECT_EQ(rewards, (std::vector<int>{5, 3, 2, 1, 0, 0}));
    EXPECT_EQ(Prefs::GetInt("LevelReward_12"), 6);
    EXPECT_EQ(Prefs::GetInt("LevelReward_13"), 0);

    // With two wins on record the next call is the third win, which pays 2.
    InitScript::SetLevelRewardRecord(13, 2);
    EXPECT_EQ(InitScript::GetLevelReward(13), 2);
    InitScript::ResetAllLevelRewardRecord();
    EXPECT_EQ(InitScript::GetLevelReward(12), 5);
}

TEST_F(InitScriptTest, EachBoostHasItsCountAndKeyAndTheKeyNeverGoesBelowZero) {
    struct Case {
        BoostType type;
        const char* key;
        // Points at the static counter, so the row can check memory directly beside BoostCount and
        // the stored key.
        int* count;
    };
    const std::vector<Case> cases = {
        {BoostType::ExtraSwitchBallsBoost, "BoostSwitch", &InitScript::boostSwitch},
        {BoostType::ColorBallBoost, "BoostColor", &InitScript::boostColor},
        {BoostType::AimBoost, "BoostAim", &InitScript::boostAim},
        {BoostType::ExtraMoves, "BoostMoves", &InitScript::boostMoves},
        {BoostType::Grow, "BoostGrow", &InitScript::boostGrow},
        {BoostType::Lightning, "BoostLightning", &InitScript::boostLightning},
        {BoostType::Magic, "BoostMagic", &InitScript::boostMagic},
        {BoostType::Fire, "BoostFire", &InitScript::boostFire},
    };
    MakeStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        InitScript::AddBoost(c.type, 2);
        EXPECT_EQ(*c.count, 2);
        EXPECT_EQ(InitScript::BoostCount(c.type), 2);
        EXPECT_EQ(Prefs::GetInt(c.key), 2);
        // Spends one more than there is: 2 - 3 leaves -1 in memory, while the key is held at zero.
        InitScript::SpendBoost(c.type, 3);
        EXPECT_EQ(InitScript::BoostCount(c.type), -1) << "memory may go below zero";
        EXPECT_EQ(Prefs::GetInt(c.key), 0);
    }
    // The next run starts from the key, so the -1 is gone and the counts are zero again.
    Restart();
    MakeStore();
    for (const Case& c : cases)
        EXPECT_EQ(InitScript::BoostCount(c.type), 0) << c.key;
}

TEST_F(InitScriptTest, AnUnknownBoostChangesNoCountButStoresAllEight) {
    MakeStore();
    // Set in memory only; finding 4 under the key afterwards proves that the call for an unknown
    // type stored the other boosts too.
    InitScript::boostFire = 4;
    InitScript::AddBoost(static_cast<BoostType>(42), 5);
    EXPECT_EQ(InitScript::BoostCount(static_cast<BoostType>(42)), 0);
    EXPECT_EQ(InitScript::boostFire, 4);
    EXPECT_EQ(Prefs::GetInt("BoostFire"), 4);
    EXPECT_TRUE(Prefs::HasKey("BoostAim"));
}

// A life goes only if the level costs one, no unlimited period is running and there is a life to
// take. Each row after the first breaks one of these conditions, and the last shows that zero
// stays zero.
TEST_F(InitScriptTest, ALifeIsChargedOnlyWhenTheLevelCostsOne) {
    struct Case {
        const char* name;
        int lifes;
        bool spendable;
        bool unlimited;
        int after;
    };
    const std::vector<Case> cases = {
        {"charged", 3, true, false, 2},
        {"unlimited lives", 3, true, true, 3},
        {"level not spendable", 3, false, false, 3},
        {"no life left", 0, true, false, 0},
    };
    InitScript* store = MakeStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitScript::Lifes = c.lifes;
        // Memory and key start equal, so a case that charges nothing can be checked in both
        // places.
        Prefs::SetInt("Lifes", c.lifes);
        InitScript::LifeSpendable = c.spendable;
        // The period is given by its end: an hour ahead means it is running, an hour back that it
        // is over.
        InitScript::UnlimitedLifeTime = c.unlimited ? now.AddHours(1) : now.AddHours(-1);
        store->SpendLife(1);
        EXPECT_EQ(InitScript::Lifes, c.after);
        EXPECT_EQ(Prefs::GetInt("Lifes"), c.after);
    }
}

TEST_F(InitScriptTest, LivesAndGemsOperationsAreStoredAtOnce) {
    InitScript* store = MakeStore();
    store->AddLife(1);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 6) << "a reward may go past the cap";
    InitScript::LifeSpendable = false;
    // The counterpart of SpendLife: a level that cost no life gives none back, so the count stays
    // at 6.
    store->RecoverLife();
    EXPECT_EQ(Prefs::GetInt("Lifes"), 6);
    InitScript::LifeSpendable = true;
    store->RecoverLife();
    EXPECT_EQ(Prefs::GetInt("Lifes"), 7);
    // Sets the lives to the cap rather than adding up to it, so 7 drops to 5.
    store->RestoreLifes();
    EXPECT_EQ(Prefs::GetInt("Lifes"), 5);

    store->AddGems(5);
    EXPECT_EQ(Prefs::GetInt("Gems"), 25);
    engine::logging::Capture log;
    // Gems are not held at zero as the boost keys are: 25 - 30 is stored as -5, and an error is
    // logged.
    store->SpendGems(30);
    EXPECT_EQ(InitScript::Gems, -5);
    EXPECT_EQ(Prefs::GetInt("Gems"), -5);
    EXPECT_TRUE(log.Contains("金币小于0， Gems = -5", engine::LogLevel::Error));
    store->SetGems(9);
    EXPECT_EQ(Prefs::GetInt("Gems"), 9);
}

TEST_F(InitScriptTest, UnlimitedLivesExtendARunningPeriodOrStartOneFromNow) {
    MakeStore();
    EXPECT_FALSE(InitScript::IsUnlimitedLife()) << "a fresh store starts with the period over";
    // Below the cap in both places, to show that starting a period fills the lives in memory and
    // leaves the key alone.
    InitScript::Lifes = 2;
    Prefs::SetInt("Lifes", 2);
    InitScript::AddUnlimitedLifeTime(3600.0f);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 2) << "the raised lives are stored only later";
    EXPECT_TRUE(InitScript::IsUnlimitedLife());
    Advance(600.0);
    // The period still runs, so the hour is added to its end: 3600 - 600 + 3600 = 6600 seconds are
    // left.
    InitScript::AddUnlimitedLifeTime(3600.0f);
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), 6600) << "two hours after the first call";
    // Turns the clock back to the first call, where the stored end is exactly two hours ahead.
    Advance(-600.0);
    EXPECT_EQ(Prefs::GetString("UnlimitedLife"), now.AddHours(2).ToString());

    // Half a second past the end: -0.5 is cut to 0, so zero seconds does not mean that the period
    // is still running. IsUnlimitedLife is the test for that.
    Advance(7200.5);
    EXPECT_FALSE(InitScript::IsUnlimitedLife());
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), 0) << "truncated towards zero";
    Advance(9.5);
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), -10);
    // The period ended ten seconds ago, so the new one counts from now; added to the old end it
    // would give 3590.
    InitScript::AddUnlimitedLifeTime(3600.0f);
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), 3600);

    Restart(60.0);
    MakeStore();
    EXPECT_EQ(InitScript::UnlimitedLifeSeconds(), 3540) << "the period survives a restart";
}

TEST_F(InitScriptTest, StoredDateTimesThatDoNotParseCountAsNotSet) {
    // Without this the start would count as a first run, which sets values of its own.
    Prefs::SetInt("Lauched", 1);
    Prefs::SetString("UnlimitedLife", "14/03/2026 13:00:00");
    Prefs::SetString("LevelRewardResetDate", "last week");
    // Opened before the store is made, so that warnings logged while it loads are caught as well.
    engine::logging::Capture log;
    MakeStore();
    EXPECT_FALSE(InitScript::IsUnlimitedLife());
    EXPECT_TRUE(log.Contains("\"UnlimitedLife\" is not a date-time", engine::LogLevel::Warning));
    EXPECT_FALSE(InitScript::IsLevelRewardNeedReset()) << "the reward week starts now";
    EXPECT_EQ(Prefs::GetString("LevelRewardResetDate"), now.ToString());
}

// IsLevelRewardNeedReset also writes. With no start date it stores the present one and answers
// false; once more than seven days have passed it answers true and starts a new week at that
// moment. It therefore answers true once per week passed, and the caller has to act on that
// answer.
TEST_F(InitScriptTest, TheRewardWeekEndsSevenDaysAfterItStarted) {
    MakeStore();
    EXPECT_FALSE(InitScript::IsLevelRewardNeedReset());
    EXPECT_EQ(Prefs::GetString("LevelRewardResetDate"), now.ToString());
    Advance(7 * 86400.0);
    EXPECT_FALSE(InitScript::IsLevelRewardNeedReset()) << "exactly a week is not past it";
    Advance(1.0);
    EXPECT_TRUE(InitScript::IsLevelRewardNeedReset());
    EXPECT_EQ(Prefs::GetString("LevelRewardResetDate"), now.ToString());
    EXPECT_FALSE(InitScript::IsLevelRewardNeedReset());
}

TEST_F(InitScriptTest, PauseStoresTheClockOnlyWhileItRunsAndDisableAlways) {
    MakeStore();
    // The key and the memory differ on purpose: a pause with the clock at zero must leave the 300
    // in place.
    Prefs::SetFloat("RestLifeTimer", 300.0f);
    InitScript::RestLifeTimer = 0.0f;
    InitScript::Lifes = 4;
    InitScript::Gems = 11;
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("RestLifeTimer"), 300.0f);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 4);
    EXPECT_EQ(Prefs::GetInt("Gems"), 11);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), now.ToString());

    InitScript::RestLifeTimer = 120.0f;
    // Moves the time on so that a new DateOfExit can be told from the one already stored.
    Advance(30.0);
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("RestLifeTimer"), 120.0f);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), now.ToString());

    InitScript::RestLifeTimer = 0.0f;
    Advance(30.0);
    // Disabling writes the clock even at zero, replacing the 120 that the pause has just stored.
    InitScript::Instance->SetEnabled(false);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("RestLifeTimer"), 0.0f);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), now.ToString());
}

TEST_F(InitScriptTest, LeavingThePlaySceneKeepsTheTimeOfExit) {
    engine::SceneManager::RegisterScene("game", [this] { MakeStore(); });
    // The map here has no store, so loading it only removes the one made by the play scene.
    engine::SceneManager::RegisterScene("map", [] {});
    engine::SceneManager::LoadScene("game");
    StepFrames(1);
    const std::string before = Prefs::GetString("DateOfExit");
    // Without this gap a rewritten DateOfExit would equal the old one and the check would prove
    // nothing.
    Advance(90.0);
    // Shows that the store did save on its way out: the lives are written, only the time of exit
    // is left alone.
    InitScript::Lifes = 2;
    engine::SceneManager::LoadScene("map");
    StepFrames(1);
    EXPECT_EQ(Prefs::GetString("DateOfExit"), before);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 2);
}

// Adds the GameEvent object whose status a level click changes. It is made before the store so
// that it is there for whatever the store does at its start.
class LevelSelectTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        holder = engine::GameObject::Create("GameEvent")->AddComponent<GameEvent>();
        store = MakeStore();
    }

    // Plain pointers that own nothing; both components belong to their game objects.
    GameEvent* holder = nullptr;
    InitScript* store = nullptr;
};

TEST_F(LevelSelectTest, AClickedLevelIsStoredAndOpensThePrePlayWindow) {
    engine::logging::Capture log;
    store->OnLevelClicked(nullptr, {7});
    EXPECT_TRUE(log.Contains("Select Level: 7"));
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 7);
    EXPECT_EQ(InitScript::openLevel, 7);
    EXPECT_EQ(holder->GameStatus(), GameState::PlayMenu);
}

TEST_F(LevelSelectTest, AClickIsIgnoredWhileThePrePlayWindowOrTheLifeShopIsOpen) {
    // An empty object with the window's name is enough, as the click looks only for an active
    // object so named.
    for (const char* window : {"MenuPlay", "MenuLifeShop"}) {
        SCOPED_TRACE(window);
        engine::GameObject* open = engine::GameObject::Create(window);
        store->OnLevelClicked(nullptr, {7});
        EXPECT_EQ(Prefs::GetInt("OpenLevel"), 0);
        EXPECT_NE(holder->GameStatus(), GameState::PlayMenu);
        // Hidden, not destroyed: the next turn is then blocked by its own window alone, and the
        // last click meets both windows present but inactive.
        open->SetActive(false);
    }
    store->OnLevelClicked(nullptr, {3});
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 3) << "hidden windows hold nothing";
}

}  // namespace
