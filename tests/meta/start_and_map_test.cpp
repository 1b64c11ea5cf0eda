/*
 * Plays the start scene and the map with the real content registered, steering them through stored
 * preferences and taps on screen positions. The title tests tap Play and follow the load to the
 * scene it leads to; the life tests store how the last level ended and watch what the map charges.
 * The last test needs no scene and builds small buttons by hand to check the audio switches.
 */
#include <string>

#include "content/Content.h"
#include "content/MapSceneBuilder.h"
#include "content/StartScene.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "meta/AudioSettingsUI.h"
#include "meta/MapScene.h"
#include "play/GameEvent.h"
#include "tests/meta/StoreTest.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using engine::SceneManager;

class StartAndMapTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::InstallEngineSystems();
        content::RegisterContent();
    }

    // Two frames are stepped after the request, so the tests find the new scene's objects in
    // place.
    void Load(const char* scene) {
        SceneManager::LoadScene(scene);
        StepFrames(2);
    }

    // Steps until the scene named `scene` is the active one (an asynchronous load takes a few frames).
    bool ReachScene(const std::string& scene, int frames = 120) {
        // Gives up after the given number of frames; the name is compared once more at the end, so
        // a scene that never arrives gives false instead of an endless loop.
        for (int i = 0; i < frames && SceneManager::activeSceneName() != scene; ++i) StepFrames(1);
        return SceneManager::activeSceneName() == scene;
    }

    void Tap(const std::string& path) {
        GameObject* target = GameObject::Find(path);
        // A fatal assertion leaves only this helper: the test is marked failed but runs on after
        // the call.
        ASSERT_NE(target, nullptr) << path;
        Click(ToScreen(target->transform()->position()));
    }
};

TEST_F(StartAndMapTest, TheTitlesPlaySendsANewPlayerIntoLevelOneAndAReturningOneToTheMap) {
    Load(StartScene::kName);
    StepSeconds(0.3f);
    GameObject* services = GameObject::Find("Init");
    ASSERT_NE(services, nullptr) << "the loader makes the services' object a moment after the title shows";
    Tap("Canvas/PlayMain/PlayButton");
    // Read right after the tap, while the game scene is still loading: the level to open is stored
    // before the scene that needs it.
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 1);
    EXPECT_EQ(Prefs::GetInt("First"), 1);
    EXPECT_TRUE(GameObject::Find("Canvas/Loading")) << "the loading screen covers the title";
    ASSERT_TRUE(ReachScene("game"));
    EXPECT_EQ(engine::Ref<GameObject>(services).Get(), services) << "the services' object outlives the title";

    // The first tap left the First mark in the preferences, so the same button now leads to the
    // map.
    Load(StartScene::kName);
    Tap("Canvas/PlayMain/PlayButton");
    EXPECT_TRUE(ReachScene(MapSceneBuilder::kName));
}

TEST_F(StartAndMapTest, AReturningPlayerWithStarsButNoFirstRunMarkGoesToTheMap) {
    // Stars on level one alone mark a returning player, and this path does not write the First
    // mark.
    Prefs::SetInt("Level.001.StarsCount", 2);
    Load(StartScene::kName);
    Tap("Canvas/PlayMain/PlayButton");
    EXPECT_TRUE(ReachScene(MapSceneBuilder::kName));
    EXPECT_FALSE(Prefs::HasKey("First"));
}

TEST_F(StartAndMapTest, AWonLevelCostsNoLife) {
    Prefs::SetInt("Lauched", 1);
    Prefs::SetInt("Lifes", 5);
    // Both marks are set: the win cancels the life that SpendLife would cost, and the map clears
    // both, so neither acts on a later visit.
    Prefs::SetInt("Won", 1);
    Prefs::SetInt("SpendLife", 1);
    Load(MapSceneBuilder::kName);
    StepSeconds(0.2f);
    EXPECT_EQ(Prefs::GetInt("Won"), 0);
    EXPECT_EQ(Prefs::GetInt("SpendLife"), 0);
    EXPECT_EQ(InitScript::Lifes, 5);
}

TEST_F(StartAndMapTest, ALevelLeftUnfinishedCostsALifeAMomentAfterTheMapShows) {
    Prefs::SetInt("Lauched", 1);
    Prefs::SetInt("Lifes", 5);
    Prefs::SetInt("SpendLife", 1);
    // An exit an hour ago, so the last check can tell whether this old time was kept or replaced
    // by the present one.
    Prefs::SetString("DateOfExit", kNow.AddSeconds(-3600).ToString());
    Load(MapSceneBuilder::kName);
    EXPECT_EQ(InitScript::Lifes, 5) << "nothing is charged before 0.07 s";
    StepSeconds(0.1f);
    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_EQ(Prefs::GetInt("SpendLife"), 0);
    EXPECT_EQ(InitScript::DateOfExit, kNow.ToString()) << "full lives: the refill clock counts from now";
}

TEST_F(StartAndMapTest, TheAudioSwitchesShowTheStoredSettings) {
    struct Case {
        const char* name;
        float music;
        int sound;
        bool markerShown;
        bool onShown;
    };
    // In the first four rows the other setting has the opposite value, so a switch that reads the
    // wrong key fails. A value of 0 means off and shows the Off marker. A button with another name
    // leaves both children as they were.
    const Case cases[] = {
        {"MusicOn", 1.f, 0, false, true},
        {"MusicOn", 0.f, 1, true, false},
        {"SoundOn", 0.f, 1, false, true},
        {"SoundOn", 1.f, 0, true, false},
        {"Other", 0.f, 0, true, true},
    };
    for (const Case& c : cases) {
        Prefs::SetFloat("Music", c.music);
        Prefs::SetInt("Sound", c.sound);
        GameObject* button = GameObject::Create(c.name);
        // Kept inactive until its children and the component are in place, so the switch first
        // becomes active with everything it has to set.
        button->SetActive(false);
        GameObject::Create("Icon", button->transform());
        GameObject* marker = GameObject::Create("Off", button->transform());
        GameObject* on = GameObject::Create("On", button->transform());
        button->AddComponent<AudioSettingsUI>();
        button->SetActive(true);
        EXPECT_EQ(marker->activeSelf(), c.markerShown) << c.name << " music " << c.music << " sound " << c.sound;
        EXPECT_EQ(on->activeSelf(), c.onShown) << c.name << " music " << c.music << " sound " << c.sound;
        // Removed at once, because the next case may create a button of the same name.
        GameObject::DestroyImmediate(button);
    }
}

}  // namespace
