/*
 * Checks the map scene from the outside: which levels stand open, where the character and the
 * camera are, what a tap or a drag does and which windows come up. A test usually writes the
 * player's progress into Prefs, calls LoadMap, then taps or drags in screen pixels and steps
 * frames before it reads the scene, Prefs or the log. That order matters, because the map takes
 * the stars, the chosen level and the win from Prefs as it starts. Time is stepped by the tests,
 * so walks, delays and glides can be checked at chosen moments.
 */
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/MapSceneBuilder.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "field/common/EventCenter.h"
#include "meta/BackgroundManager.h"
#include "meta/LevelsMap.h"
#include "meta/MenuManager.h"
#include "meta/MapCamera.h"
#include "meta/MapCloudAnim.h"
#include "meta/MapLevelNumber.h"
#include "meta/MapScene.h"
#include "meta/ResolutionAdjuster.h"
#include "platform/levelmap/MapLevel.h"
#include "play/GameEvent.h"
#include "tests/meta/StoreTest.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// The map scene on a 540 × 960 screen (a phone's shape: the camera shows 13.594 units above and below).
class LevelMapTest : public StoreTest {
protected:
    static constexpr glm::vec2 kScreenMiddle{270.f, 480.f};

    // Today's daily bonus already taken, so that its window keeps out of the way.
    static void CollectedTodaysBonus() { Prefs::SetString("LoginDate", engine::Clock::Now().ToDateString()); }

    // Leaves the scene unloaded, so that a test can write its Prefs before LoadMap reads them. The
    // screen size is in place before the first scene loads, so the pixel positions in the tests
    // belong to a 540 × 960 window.
    void SetUp() override {
        StoreTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::InstallEngineSystems();
        content::RegisterContent();
    }

    // Can be called again to reload the map after Prefs have changed. The two frames let the new
    // scene start up; pointers and references taken from the scene before must not be used
    // afterwards.
    void LoadMap() {
        engine::SceneManager::LoadScene(MapSceneBuilder::kName);
        StepFrames(2);
    }

    // Both ends count, and a range whose end lies below its start stores nothing: StoreStars(1, 0)
    // gives a player who has not won a level yet.
    static void StoreStars(int from, int to, int stars = 2) {
        for (int level = from; level <= to; ++level) LevelProgressStore().SaveLevelStarsCount(level, stars);
    }

    // Needs a loaded map: this and Marker dereference what they find without a check, so a call
    // before LoadMap or with a number that has no marker is an error in the test.
    static LevelsMap& Map() { return *LevelsMap::_instance.Get(); }
    static MapLevel& Marker(int number) { return *Map().GetLevel(number); }
    static glm::vec3 CharacterAt() { return GameObject::Find("Character")->transform()->position(); }
    // The character stands kCharacterLift above the marker's point on the path, so positions are
    // compared with this point and not with the marker itself.
    static glm::vec3 StandingPointOf(int number) {
        return Marker(number).PathPosition() + glm::vec3(0.f, LevelsMap::kCharacterLift, 0.f);
    }
    static glm::vec3 CameraAt() { return engine::Camera::main()->transform()->position(); }
    // At this height the upper edge of the view, one orthographicSize above the camera, lies
    // exactly on the upper end of the map. The lowest position follows in the same way:
    // orthographicSize above zero.
    static float HighestCameraY() {
        return MapSceneBuilder::kMapHeight - engine::Camera::main()->orthographicSize();
    }
    static bool Active(const std::string& path) {
        // Relies on Find passing over objects that are switched off. A false result therefore
        // means hidden or absent, and a misspelt path would also satisfy an EXPECT_FALSE.
        const GameObject* object = GameObject::Find(path);
        return object != nullptr;
    }

    // Goes through the camera and real pointer input instead of calling the marker, so whatever
    // blocks a tap on screen blocks it here too. The marker has to be in view for the click to
    // land on it.
    void TapLevel(int number) { Click(ToScreen(Marker(number).transform()->position())); }
};

TEST_F(LevelMapTest, TheStoredStarsOpenTheLevelsAndPlaceTheCharacter) {
    struct Case {
        int starredUpTo;
        int current;
        int firstLocked;
    };
    const Case cases[] = {{0, 1, 2}, {4, 5, 6}};
    for (const Case& c : cases) {
        // Prefs outlive a scene load, so what the case before stored has to be cleared by hand
        // before the next map is loaded.
        Prefs::DeleteAll();
        StoreStars(1, c.starredUpTo);
        LoadMap();
        const std::string label = "stars on levels 1.." + std::to_string(c.starredUpTo);
        EXPECT_EQ(static_cast<int>(Map().GetMapLevels().size()), MapSceneBuilder::ShippedLevelCount());
        EXPECT_EQ(Map().CurrentLevel(), c.current) << label;
        EXPECT_FALSE(Marker(c.current).IsLocked) << label;
        EXPECT_TRUE(Marker(c.firstLocked).IsLocked) << label;
        const std::string open = "Levels/Level" + std::to_string(c.current);
        const std::string locked = "Levels/Level" + std::to_string(c.firstLocked);
        EXPECT_TRUE(Active(locked + "/Lock/Padlock")) << "a locked level shows its padlock: " << label;
        EXPECT_FALSE(Active(locked + "/Picture")) << label;
        EXPECT_FALSE(Active(locked + "/Slot1")) << "no stars on a locked level: " << label;
        EXPECT_FALSE(Active(open + "/Lock")) << label;
        EXPECT_TRUE(Active(open + "/Picture")) << label;
        // With no level chosen yet the character stands on the level before the newest one.
        const int standsOn = std::max(1, c.current - 1);
        // Without stars this is max(1, 1 - 1) = 1, the open level itself; with stars up to level 4
        // it is max(1, 5 - 1) = 4, one short of the open level 5.
        EXPECT_NEAR(glm::distance(CharacterAt(), StandingPointOf(standsOn)), 0.f, 1e-4f) << label;
    }
    // The map of the last case is still loaded here, where level 4 holds the two stars StoreStars
    // gives by default: two are shown and the third place is an outline.
    EXPECT_TRUE(Active("Levels/Level4/Star2"));
    EXPECT_FALSE(Active("Levels/Level4/Star3"));
    EXPECT_TRUE(Active("Levels/Level4/Slot3")) << "a star still to win shows as an outline";
    EXPECT_EQ(GameObject::Find("MapNumbers/Level12/Plate/Text")->GetComponent<engine::Text>()->text(), "12");
}

TEST_F(LevelMapTest, AFirstWinWalksTheCharacterOnAndOpensTheNextLevelsWindow) {
    StoreStars(1, 4);
    // Level 4 was the one just played and level 5 has no stars yet, which makes this a first win
    // with a next level to walk to.
    Prefs::SetInt("OpenLevel", 4);
    Prefs::SetInt("Won", 1);
    CollectedTodaysBonus();
    LoadMap();
    ASSERT_TRUE(MapScene::instance->movingDragon);
    EXPECT_FALSE(LevelsMap::GetIsClickEnabled()) << "the map refuses taps while the character walks";
    // Half a second into a walk of one second, the character must have left level 4 without being
    // near level 5 yet. Comparing distances keeps the check free of the path's shape.
    StepSeconds(0.5f);
    const float halfWay = glm::distance(CharacterAt(), StandingPointOf(5));
    EXPECT_GT(halfWay, 0.2f);
    EXPECT_LT(halfWay, glm::distance(StandingPointOf(4), StandingPointOf(5)));
    StepSeconds(0.55f);
    EXPECT_NEAR(glm::distance(CharacterAt(), StandingPointOf(5)), 0.f, 1e-4f) << "the walk takes one second";
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 4);
    // The stepped time is now about 1.55 s, just short of the 1.6 s made up of the walk and the
    // wait. The next 0.1 s crosses that moment, so the two checks enclose it.
    StepSeconds(0.5f);
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 4) << "the window waits 0.6 s after the arrival";
    EXPECT_NE(GameEvent::Instance->GameStatus(), GameState::PlayMenu);
    StepSeconds(0.1f);
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 5);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), GameState::PlayMenu);
    EXPECT_FALSE(MapScene::instance->movingDragon);
    EXPECT_FALSE(Active("Canvas/MapMask"));
    // The win has been used up by the walk and reads 0 again.
    EXPECT_EQ(Prefs::GetInt("Won"), 0);
    EXPECT_EQ(Prefs::GetInt("SpendLife"), 0);
}

TEST_F(LevelMapTest, WinningTheLastLevelShowsTheCongratulationsInsteadOfAWalk) {
    const int last = MapSceneBuilder::ShippedLevelCount();
    StoreStars(1, last);
    Prefs::SetInt("OpenLevel", last);
    Prefs::SetInt("Won", 1);
    CollectedTodaysBonus();
    // Has to exist before LoadMap, since the capture must already be listening when the arriving
    // map writes its message.
    engine::logging::Capture log;
    LoadMap();
    // Longer than the 1.6 s a walk and its window would take, so a walk started by mistake would
    // show in the checks below.
    StepSeconds(2.f);
    EXPECT_TRUE(log.Contains("The last level of the map is done."));
    EXPECT_FALSE(MapScene::instance->movingDragon);
    EXPECT_FALSE(Active("Canvas/MapMask"));
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), last);
    EXPECT_NE(GameEvent::Instance->GameStatus(), GameState::PlayMenu);
    ASSERT_TRUE(MapScene::instance->circleEffect) << "the ring marks the last level";
    const glm::vec3 lock = Marker(last).Lock->transform()->position();
    EXPECT_NEAR(glm::distance(MapScene::instance->circleEffect->transform()->position(), lock + MapScene::kRingOffset),
                0.f, 1e-4f);
    // Past the last marker a walk cannot start, and says so rather than leaving the map waiting.
    EXPECT_FALSE(Map().MoveToLastUnlockedLevel([] { ADD_FAILURE() << "no arrival without a walk"; }));
}

TEST_F(LevelMapTest, OnlyAnOpenLevelTappedWhileNoWindowIsOpenOpensItsWindow) {
    LoadMap();
    TapLevel(2);
    // HasKey is the sharper check here: nothing in this test has stored the key, so its mere
    // presence would mean that a level had been opened.
    EXPECT_FALSE(Prefs::HasKey("OpenLevel")) << "level 2 is locked";
    EXPECT_NE(GameEvent::Instance->GameStatus(), GameState::PlayMenu);

    MenuManager::Instance->ShowLifeShop();
    TapLevel(1);
    EXPECT_FALSE(Prefs::HasKey("OpenLevel")) << "a window is open";

    // Switching the window off directly leaves the map as the only thing that changes between the
    // refused tap and the accepted one.
    MenuManager::Instance->MenuLifeShop->SetActive(false);
    TapLevel(1);
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 1);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), GameState::PlayMenu);
}

TEST_F(LevelMapTest, ATapOnABubbleOfTheMapTellsWhatItDoes) {
    // Stars up to 13 make 14 the newest open level, so the level chosen in the next line is one
    // the player may really be on.
    StoreStars(1, 13);
    Prefs::SetInt("OpenLevel", 14);
    CollectedTodaysBonus();
    LoadMap();
    EXPECT_FALSE(Active("Canvas/BubbleInfo/BubbleInfoWin(Clone)"));
    Click(ToScreen(GameObject::Find("MapBubbles/Bubble8")->transform()->position()));
    EXPECT_TRUE(Active("Canvas/BubbleInfo/BubbleInfoWin(Clone)"));
    // The position is read only now because the window is a clone that Find cannot see until the
    // tap on the bubble has brought it up.
    const glm::vec3 panel = GameObject::Find("Canvas/BubbleInfo/BubbleInfoWin(Clone)/Image")->transform()->position();
    Click(ToScreen(panel));
    EXPECT_FALSE(Active("Canvas/BubbleInfo/BubbleInfoWin(Clone)")) << "a tap on the panel closes it";
}

TEST_F(LevelMapTest, ARatingAskedForHoldsTheArrivalUntilItsWindowCloses) {
    Prefs::SetInt("NeedRate", 1);
    LoadMap();
    // The request is cleared as soon as the window shows, not when it closes. The mask stays until
    // then and keeps the map waiting behind the window.
    EXPECT_EQ(Prefs::GetInt("NeedRate"), 0);
    EXPECT_TRUE(Active("Canvas/MenuRate"));
    EXPECT_TRUE(Active("Canvas/MapMask"));
    Click(ToScreen(GameObject::Find("Canvas/MenuRate/Image/Close")->transform()->position()));
    EXPECT_FALSE(Active("Canvas/MenuRate"));
    EXPECT_FALSE(Active("Canvas/MapMask"));
}

TEST_F(LevelMapTest, InWalkModeATappedLevelIsReachedAlongThePath) {
    StoreStars(1, 4);
    // Puts the character at the start of the path. With no chosen level it would stand on level 4,
    // as max(1, 5 - 1) gives, and the tap on level 4 would leave nothing to walk.
    Prefs::SetInt("OpenLevel", 1);
    CollectedTodaysBonus();
    LoadMap();
    // Both settings belong to the loaded map, so they are changed after LoadMap; a reload would
    // bring back the scene's own values.
    Map().IsConfirmationEnabled = false;
    Map().TranslationType = WaypointMoveMode::Walk;
    // Zero stands for no arrival, which works because level numbers start at 1.
    int reached = 0;
    const auto arrived = [&reached](engine::Object*, LevelNumberEventArgs args) { reached = args.Number; };
    LevelsMap::LevelReached += LevelsMap::LevelEvent::Handler::FromCallable(arrived);
    TapLevel(4);
    EXPECT_EQ(reached, 0) << "the character is on its way";
    // Being above level 2 after one second shows that the character moves along the way and has
    // not jumped to its goal. The whole walk from 1 to 4 must be over after 3.5 s.
    StepSeconds(1.f);
    EXPECT_GT(CharacterAt().y, StandingPointOf(2).y) << "past level 2 on the path";
    StepSeconds(2.5f);
    EXPECT_EQ(reached, 4);
    EXPECT_NEAR(glm::distance(CharacterAt(), StandingPointOf(4)), 0.f, 1e-3f);
    EXPECT_EQ(Map().CharacterLevel.Get(), &Marker(4));
    // Stars end at level 4, so 5 is the newest open level and 6 is the first locked one. Three
    // seconds leave time for a wrong walk to arrive.
    TapLevel(6);
    StepSeconds(3.f);
    EXPECT_EQ(reached, 4) << "a locked level is not walked to";
}

TEST_F(LevelMapTest, CloudsSetOffAfterTwoSecondsFromEitherSide) {
    LoadMap();
    const auto* drift = engine::Object::FindObjectOfType<MapCloudAnim>();
    StepSeconds(1.9f);
    EXPECT_TRUE(drift->clouds.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(drift->clouds.size(), static_cast<size_t>(MapCloudAnim::kCloudCount));
    const glm::vec3 first = drift->clouds.front()->transform()->position();
    // The sign of x depends on the side the cloud comes from, so only its distance from the middle
    // is compared. The 0.1 allows for drift since the cloud appeared, at most about a tenth of a
    // second ago.
    EXPECT_NEAR(std::fabs(first.x), MapCloudAnim::kSide, 0.1f);
    EXPECT_GE(first.y, MapCloudAnim::kRowStart);
    EXPECT_LE(first.y, MapCloudAnim::kRowStart + 2.f);
    StepSeconds(1.f);
    EXPECT_LT(std::fabs(drift->clouds.front()->transform()->position().x), MapCloudAnim::kSide) << "it drifts inwards";
}

TEST_F(LevelMapTest, AMarkerLeadsToNoSceneButTheLevels) {
    LoadMap();
    // The marker is altered after loading, and confirmation is switched off so that the tap goes
    // straight to the scene change without a window in between.
    Marker(1).SceneName = "start";
    Map().IsConfirmationEnabled = false;
    engine::logging::Capture log;
    TapLevel(1);
    // Gives a scene change time to take effect; without these frames the old scene name could
    // still be read and the test would pass too early.
    StepFrames(3);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), MapSceneBuilder::kName);
    EXPECT_TRUE(log.Contains("only to the scene \"game\"", engine::LogLevel::Warning));
}

TEST_F(LevelMapTest, ADragScrollsTheMapAndAReleaseGlidesOnInsideTheBounds) {
    LoadMap();
    // Each loading mark holds the camera for a second (the side panels' tests show it); this test is
    // about the camera following the finger.
    GameObject::Find("LoadingMarks")->SetActive(false);
    const float start = CameraAt().y;
    // The camera sits one half-height above zero, so the lower edge of the view lies exactly at
    // the foot of the map.
    EXPECT_FLOAT_EQ(start, engine::Camera::main()->orthographicSize()) << "level 1 keeps the view at the map's foot";
    const glm::vec2 high{270.f, 700.f};
    const glm::vec2 low{270.f, 300.f};
    Drag(high, low);
    const float released = CameraAt().y;
    // World units per screen pixel: 2 × 13.594 / 960 is about 0.0283, so the drag of 400 pixels
    // should move the camera by about 11.3 units. The finger goes down and the camera goes up.
    const float pixel = 2.f * engine::Camera::main()->orthographicSize() / 960.f;
    EXPECT_NEAR(released - start, 400.f * pixel, 0.5f) << "the map follows the finger";
    StepFrames(10);
    const float glided = CameraAt().y;
    EXPECT_GT(glided, released + 1.f) << "a released drag glides on";
    StepFrames(60);
    const float settled = CameraAt().y;
    StepFrames(5);
    EXPECT_NEAR(CameraAt().y, settled, 1e-3f) << "and comes to rest";
    // Thirty drags of about 11.3 units offer some 340 units of travel, glides not counted, which
    // has to be enough to reach the upper end. A much taller map would need more drags for the
    // check after the loop.
    for (int i = 0; i < 30; ++i) {
        Drag(high, low, 4);
        EXPECT_LE(CameraAt().y, HighestCameraY() + 1e-4f) << "drag " << i;
        EXPECT_LE(std::fabs(CameraAt().x), 0.5f);
    }
    EXPECT_NEAR(CameraAt().y, HighestCameraY(), 1e-4f);
    EXPECT_FALSE(Prefs::HasKey("OpenLevel")) << "a drag is not a tap";
}

TEST_F(LevelMapTest, TheNumbersStayOnTheirMarkersWhileTheMapMoves) {
    LoadMap();
    // Where a label shows once its canvas has moved to the camera, as it does before the frame is drawn.
    const auto offBy = [](int number) {
        const glm::vec3 canvas = GameObject::Find("MapNumbers")->transform()->position();
        const glm::vec3 label = GameObject::Find("MapNumbers/Level" + std::to_string(number))->transform()->position() -
                                canvas + CameraAt();
        const MapLevel& marker = Marker(number);
        // Only x and y are compared, since label and marker may lie at different depths without
        // any shift on screen.
        return glm::distance(glm::vec2(label), glm::vec2(marker.transform()->position() + marker.numberOffset));
    };
    PointerDown({270.f, 700.f});
    StepFrames(1);
    // Nine moves of 40 pixels, from 660 down to 340, with a check after each frame: a label that
    // trailed the camera by one frame would show up here, though it would look right once the map
    // rests.
    for (float y = 660.f; y > 300.f; y -= 40.f) {
        PointerMove({270.f, y});
        StepFrames(1);
        EXPECT_LT(offBy(3), 1e-3f) << "finger at " << y;
    }
    PointerUp({270.f, 300.f});
    StepFrames(1);
    EXPECT_LT(offBy(3), 1e-3f);
}

// A window wider than a phone sees more than the map is wide: the map stands in the middle of it, and
// a number covers as much of its marker as on a phone (its canvas scales with the camera, not with the
// window's width).
TEST_F(LevelMapTest, AWideWindowShowsTheMapInItsMiddleWithNumbersOfThePhonesSize) {
    const auto numberWorldWidth = [] {
        const GameObject* canvas = GameObject::Find("MapNumbers");
        // The factor 90 is the same in both measurements, so the comparison rests on the canvas
        // scale alone.
        return canvas->transform()->lossyScale().x * 90.f;
    };
    LoadMap();
    const float onPhone = numberWorldWidth();
    engine::Screen::SetSize(1000, 700);
    // Lets the camera and the canvas take in the new window size before they are measured.
    StepFrames(2);
    EXPECT_NEAR(CameraAt().x, 0.f, 1e-4f);
    EXPECT_NEAR(numberWorldWidth(), onPhone, onPhone * 0.02f);
}

TEST_F(LevelMapTest, ALongFrameStopsTheGlideInsteadOfFlingingTheMapBack) {
    LoadMap();
    Drag({270.f, 600.f}, {270.f, 400.f});
    const float before = CameraAt().y;
    // One single frame of 0.3 s right after the release, while the map would still be gliding. The
    // position must stay exactly as it was, not merely inside the bounds.
    StepFrames(1, 0.3f);
    EXPECT_FLOAT_EQ(CameraAt().y, before);
    // Frames of normal length follow to show that the glide has ended for good and does not resume
    // after the long frame.
    StepFrames(5);
    EXPECT_FLOAT_EQ(CameraAt().y, before);
}

TEST_F(LevelMapTest, ADragThatStartsOnTheHeaderMovesNothing) {
    LoadMap();
    const glm::vec3 start = CameraAt();
    const glm::vec2 header = ToScreen(GameObject::Find("Canvas/Header")->transform()->position());
    // The finger leaves the header and crosses 500 pixels of open map, so what counts is where the
    // press began and not where the pointer is later.
    Drag(header, header - glm::vec2(0.f, 500.f));
    StepFrames(20);
    EXPECT_EQ(CameraAt(), start);
}

TEST_F(LevelMapTest, AnUpwardPassOverALoadingMarkAnnouncesItOnce) {
    int announced = 0;
    LoadMap();
    const auto count = [&announced](int32_t, const std::any& value) {
        // The cast throws unless the event carries a plain int, so this checks the type of the
        // value as well as its content.
        EXPECT_EQ(std::any_cast<int>(value), 0);
        ++announced;
    };
    EventCenter::register_(GameEventId::MapLoadingTop, EventCallback::FromCallable(count));
    // Two rounds of going up over the mark and back down. The second upward pass meets a mark that
    // has already announced itself, which is why the count must stay at 1.
    for (int pass = 0; pass < 2; ++pass) {
        Drag({270.f, 600.f}, {270.f, 480.f}, 30);
        StepFrames(40);
        Drag({270.f, 300.f}, {270.f, 700.f}, 30);
        StepFrames(40);
    }
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(MapCamera::moveDirection, MapDirection::Down) << "the last drag went down the map";
}

TEST_F(LevelMapTest, TheSectionsAroundTheChosenLevelArePaintedFirst) {
    // Level 12 lies in section 2, which covers levels 11 to 27, so sections 1 to 3 must have their
    // pictures after the first frames.
    Prefs::SetInt("OpenLevel", 12);
    LoadMap();
    const auto painted = [](int section) -> std::string {
        const auto* renderer = GameObject::Find("MapSections/Section" + std::to_string(section))
                                   ->GetComponent<engine::SpriteRenderer>();
        // A section without a sprite gives an empty text, which lets one helper serve the checks
        // for painted and for unpainted sections.
        return renderer->sprite() ? renderer->sprite()->name : "";
    };
    EXPECT_NE(painted(2).find("map_02"), std::string::npos);
    EXPECT_NE(painted(1).find("map_01"), std::string::npos);
    EXPECT_NE(painted(3).find("map_03"), std::string::npos);
    for (int section = 4; section <= MapSceneBuilder::kSections; ++section) EXPECT_EQ(painted(section), "") << section;
    StepSeconds(0.5f);
    // One more frame for each section, for the case that they are painted one after another. The
    // name built below has a fixed zero in front and so fits section numbers of one digit.
    StepFrames(MapSceneBuilder::kSections);
    for (int section = 1; section <= MapSceneBuilder::kSections; ++section)
        EXPECT_NE(painted(section).find("map_0" + std::to_string(section)), std::string::npos) << section;
}

TEST(BackgroundManagerTest, LevelsLieInTheirStretchOfTheMap) {
    // The pairs 10 and 11, 27 and 28, 99 and 100 enclose borders between sections. Level 410 is
    // the last one in section 29, and a level beyond it falls back to section 1.
    const std::pair<int, int> cases[] = {{1, 1}, {10, 1}, {11, 2}, {27, 2}, {28, 3}, {99, 7}, {100, 8}, {410, 29}, {411, 1}};
    for (const auto& [level, section] : cases) EXPECT_EQ(BackgroundManager::MapIndex(level), section) << level;
}

TEST_F(LevelMapTest, AMarkerNumberIsReadFromItsLabelsName) {
    LoadMap();
    const std::pair<const char*, const char*> cases[] = {{"Level7", "7"}, {"Level", ""}, {"Levelx", ""}, {"Start", ""}};
    engine::Transform* numbers = GameObject::Find("MapNumbers")->transform();
    for (const auto& [name, shown] : cases) {
        // The map may already hold a label of this name, so the new objects are kept by pointer
        // and not looked up. The tree matters: the number comes from the object two steps above
        // the text.
        GameObject* label = GameObject::Create(name, numbers);
        GameObject* plate = GameObject::Create("Plate", label->transform());
        GameObject* text = GameObject::Create("Text", plate->transform());
        auto* widget = text->AddComponent<engine::Text>();
        // A visible placeholder, so that an empty result proves the component cleared the text and
        // did not just leave it alone.
        widget->SetText("?");
        text->AddComponent<MapLevelNumber>();
        StepFrames(1);
        EXPECT_EQ(widget->text(), shown) << name;
    }
}

TEST_F(LevelMapTest, TheProfileIdIsRandomKeptAndNeverLogged) {
    // Listens from before the map loads, so messages written during loading are searched for the
    // id as well.
    engine::logging::Capture log;
    LoadMap();
    const std::string id = MapScene::ProfileId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(MapScene::ProfileId(), id) << "kept in the store";
    for (const engine::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.message.find(id), std::string::npos) << entry.message;
    }
    // Clearing the store must be enough to get a new id, which shows that no copy is held
    // elsewhere in memory.
    Prefs::DeleteAll();
    EXPECT_NE(MapScene::ProfileId(), id) << "a new install has a new id";
}

TEST_F(LevelMapTest, APositionIsChosenByTheCameraSizeWithinATolerance) {
    GameObject* eye = GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    // Gives 7.3 × 1.78 + 0.6 = 13.594, the half-height listed in the first case. The second case,
    // 13.7, is 0.106 away and must already count as a different screen.
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(7.3f * 1.78f + 0.6f);
    struct Case {
        float listedSize;
        bool moves;
    };
    for (const Case c : {Case{13.594f, true}, Case{13.7f, false}}) {
        // A new object for each size, so that the second case starts from an unmoved position and
        // not from where the first was placed.
        GameObject* placed = GameObject::Create("Placed");
        auto* adjuster = placed->AddComponent<ResolutionAdjuster>();
        adjuster->ratioList = {{c.listedSize, {1.f, 2.f, 0.f}}};
        StepFrames(1);
        EXPECT_EQ(placed->transform()->position() == glm::vec3(1.f, 2.f, 0.f), c.moves) << c.listedSize;
    }
}

}  // namespace
