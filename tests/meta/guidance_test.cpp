// First-time guidance: the tutorial pictures of level 1, a guide step's mask over its target, which
// alone takes touches and ends the step, and the rule that decides whether a step is due.
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>

#include "content/GuidanceTemplates.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuidanceMask.h"
#include "engine/ui/Image.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "meta/CircleGuidance.h"
#include "meta/GuideManagers.h"
#include "meta/Tutorial.h"
#include "play/mainscript.h"
#include "tests/meta/WindowsTest.h"

namespace {

using engine::Prefs;

// One step of a guide text: level, scene, target, type.
std::string Step(int level, std::string_view scene, std::string_view uiPath, int guideType) {
    // The text is joined without escaping, so the scene and path must hold no quotes or
    // backslashes. The fields after guideType are the same for each step.
    return "{\"level\": " + std::to_string(level) + ", \"scene\": \"" + std::string(scene) + "\", \"uiPath\": \"" +
           std::string(uiPath) + "\", \"guideType\": " + std::to_string(guideType) +
           ", \"context\": \"Tap here\", \"showFinger\": 1, \"showArrow\": 1, \"bgPos\": 100}";
}

// Full path from the root, as GameObject::Find and the guide text use it; ClickAt takes the same
// button without the leading "Canvas/".
constexpr const char* kFireBoost = "Canvas/Boosts/BoostFire";

// Runs the play and map screens under a guide text chosen by the test. A test that does not call
// UseGuide runs with the shipped guide. Steps are read back through the manager's isGuiding,
// dictGuide and guideProgress, and through the "Guide" key that keeps the last finished level.
class GuidanceTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // Guide() dereferences the manager's instance without a check, so the manager has to exist
        // before a test body runs.
        GuidanceTemplates::EnsureManager();
    }

    // Replaces the shipped guide with `steps` (the inside of a JSON array).
    void UseGuide(const std::string& steps) {
        const std::filesystem::path file = assetRoot() / "guide.json";
        std::filesystem::remove(file);
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a level reads it.
        std::ofstream(file) << "[" << steps << "]";
    }

    // Plays a level up to the end of its target banner, where guidance or play takes over.
    void PlayPastBanner(int level) {
        StartLevel(level);
        ClickAt("PrePlayBanner/Image");
    }

    static GuideManagers& Guide() { return *GuideManagers::instance; }
    static glm::vec3 CentreOf(std::string_view path) {
        const auto corners = engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are opposite each other, so their mean is the centre: (0, 0) and (4, 2)
        // give (2, 1).
        return (corners[0] + corners[2]) * 0.5f;
    }
    // A raycast may return a child of the target, such as its icon, so the walk climbs the parents
    // from the hit until it meets the target. No hit at all gives false.
    static bool OnTarget(const engine::Graphic* hit, std::string_view path) {
        const engine::Transform* target = engine::GameObject::Find(path)->transform();
        for (const engine::Transform* at = hit ? hit->transform() : nullptr; at; at = at->parent())
            if (at == target) return true;
        return false;
    }
};

TEST_F(GuidanceTest, TheFirstLevelShowsItsPictureAndClosingItStartsPlay) {
    PlayPastBanner(1);
    ASSERT_TRUE(Shown("Tutorial"));
    EXPECT_TRUE(Guide().isGuiding);
    EXPECT_NE(Status(), GameState::Playing);
    // The picture and the label are read only after the window has had frames to fill them in.
    StepFrames(2);
    const auto* tutorial = Part("Tutorial")->GetComponent<Tutorial>();
    EXPECT_EQ(Part("Tutorial/Image/Picture")->GetComponent<engine::Image>()->sprite(), tutorial->pictures.at(0));
    EXPECT_EQ(TextOf("Tutorial/Image/Label"), tutorial->labels.at(0));

    ClickAt("Tutorial/Image/Ok");
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_FALSE(Guide().isGuiding);
}

TEST_F(GuidanceTest, AStepMasksAllButItsTargetAndItsClickStoresTheLevelAndStartsPlay) {
    UseGuide(Step(3, "game", kFireBoost, 1));
    PlayPastBanner(3);
    ASSERT_TRUE(Guide().isGuiding);
    EXPECT_NE(Status(), GameState::Playing);

    // The hole sits on the target as the player sees it.
    const CircleGuidance& guidance = *CircleGuidance::instance;
    const engine::GuidanceMask& mask = *guidance.material;
    // The hole's centre is kept in the mask's own space; it has to be turned into world space
    // before it can be compared with the target's corners.
    const glm::vec3 hole = mask.transform()->TransformPoint(glm::vec3(mask.holeCenter(), 0.f));
    const glm::vec3 target = CentreOf(kFireBoost);
    EXPECT_NEAR(hole.x, target.x, 1e-3f);
    EXPECT_NEAR(hole.y, target.y, 1e-3f);

    // Only the target takes touches: the pause button beside it is under the mask.
    EXPECT_TRUE(OnTarget(engine::EventSystem::Raycast(ToScreen(target)), kFireBoost));
    // The mask itself is the hit: it swallows the touch, rather than letting it fall through to
    // the button below.
    EXPECT_EQ(engine::EventSystem::Raycast(ToScreen(CentreOf("Canvas/PauseButton/Button"))), &mask);
    ClickAt("PauseButton/Button");
    EXPECT_FALSE(Shown("MenuPause"));
    EXPECT_TRUE(Guide().isGuiding);

    // The cover darkens the screen but for the hole; it goes with the step.
    const glm::vec3 away{0.f, 3.f, 0.f};
    // Has to be taken before the click, which removes the mask; the second capture then shows the
    // same scene uncovered.
    const auto masked = Capture();
    ClickAt("Boosts/BoostFire");
    const auto plain = Capture();
    // Green must be more than 0.2 darker under the cover, while inside the hole it may differ by
    // at most 0.02.
    EXPECT_LT(PixelAtWorld(*masked, away).g + 0.2f, PixelAtWorld(*plain, away).g);
    EXPECT_NEAR(PixelAtWorld(*masked, target).g, PixelAtWorld(*plain, target).g, 0.02f);
    EXPECT_FALSE(Guide().isGuiding);
    EXPECT_FALSE(mask.gameObject()->activeSelf());
    EXPECT_EQ(Status(), GameState::Playing);
    // The finished step's level goes both to the stored key and to the manager's progress, so the
    // step is not due again now or after a restart.
    EXPECT_EQ(Prefs::GetInt("Guide"), 3);
    EXPECT_EQ(Guide().guideProgress, 3);
}

// The radius is half the target's diagonal, less 30 when that half is above 120. A diagonal of 300
// gives 150 - 30 = 120, one of 240 gives exactly 120 and keeps it, and one of 500 gives 250 - 30 =
// 220. The middle case pins the edge.
TEST_F(GuidanceTest, TheHoleIsAsWideAsTheTargetLessThirtyAbove120) {
    UseGuide(Step(3, "game", kFireBoost, 1));
    PlayPastBanner(3);
    ASSERT_TRUE(Guide().isGuiding);
    CircleGuidance& guidance = *CircleGuidance::instance;
    auto* target = engine::GameObject::Find(kFireBoost)->GetComponent<engine::RectTransform>();
    GuideData step;
    step.guideType = 1;
    // The sizes give diagonals of 300, 240 and 500 canvas units.
    for (const auto& [size, radius] : {std::pair{glm::vec2(180.f, 240.f), 120.f},
                                       std::pair{glm::vec2(144.f, 192.f), 120.f},
                                       std::pair{glm::vec2(300.f, 400.f), 220.f}}) {
        target->SetSizeDelta(size);
        // Init runs again after each resize, so the radius read next belongs to the new size and
        // not to the step already on screen.
        guidance.Init(target->GetComponent<engine::Image>(), step);
        EXPECT_NEAR(guidance.radius, radius, 1e-2f) << size.x << " x " << size.y;
    }
}

TEST_F(GuidanceTest, APressStepEndsOnPointerDownAndHidesTheLauncherMarker) {
    UseGuide(Step(2, "game", "Canvas/BallPosition", 3));
    PlayPastBanner(2);
    ASSERT_TRUE(Guide().isGuiding);
    ASSERT_TRUE(Shown("BallPosition"));
    // The marker rings the launcher's bubble.
    const glm::vec3 launcher = engine::GameObject::Find("boxCatapult")->transform()->position();
    EXPECT_NEAR(CentreOf("Canvas/BallPosition").x, launcher.x, 1e-3f);
    EXPECT_NEAR(CentreOf("Canvas/BallPosition").y, launcher.y, 1e-3f);
    // No release follows: a step of type 3 must end on the press alone, where the other tests send
    // a whole click.
    PointerDown(ToScreen(CentreOf("Canvas/BallPosition")));
    StepFrames(1);
    EXPECT_FALSE(Guide().isGuiding);
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_FALSE(Shown("BallPosition"));
    EXPECT_EQ(Prefs::GetInt("Guide"), 2);
}

TEST_F(GuidanceTest, AMapStepShowsOnThePrePlayWindowAndLeavesTheMapOutOfPlay) {
    UseGuide(Step(6, "map", "Canvas/MenuPlay/Image/ExtraMoveBoost", 2));
    OpenMap();
    InitScript::Instance->SeleckLevel(6);
    // Gives the pre-play window time to open, as the step's target is a button inside it.
    StepSeconds(0.6f);
    ASSERT_TRUE(Guide().isGuiding);
    ClickAt("MenuPlay/Image/ExtraMoveBoost");
    EXPECT_FALSE(Guide().isGuiding);
    EXPECT_EQ(Prefs::GetInt("Guide"), 6);
    // Ending a step starts play only in the play scene; here the player is still choosing boosts
    // and the window must stay open.
    EXPECT_NE(Status(), GameState::Playing);
    EXPECT_TRUE(Shown("MenuPlay"));
}

TEST_F(GuidanceTest, WithNoStepDueTheBannerStartsPlayAtOnce) {
    struct Case {
        const char* name;
        std::string steps;
        // Level of the last finished step, put into guideProgress before the level starts.
        int finished;
    };
    // Each row is a step for level 3 that is kept from being due by one thing: the wrong scene,
    // progress at or past its level (3 and 5 against 3), or a target that is missing or has no
    // image to point at.
    const Case cases[] = {
        {"a step for the map", Step(3, "map", kFireBoost, 2), 0},
        {"a finished step", Step(3, "game", kFireBoost, 1), 3},
        {"an earlier step finished later", Step(3, "game", kFireBoost, 1), 5},
        {"a target that is not there", Step(3, "game", "Canvas/NoSuchButton", 1), 0},
        {"a target without a picture", Step(3, "game", "Canvas/Boosts", 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseGuide(c.steps);
        // The manager lives on between turns, so the steps and the progress of the turn before are
        // replaced; otherwise a case could pass on old data.
        Guide().dictGuide.clear();
        Guide().guideProgress = c.finished;
        PlayPastBanner(3);
        EXPECT_EQ(Status(), GameState::Playing);
        EXPECT_FALSE(Guide().isGuiding);
    }
}

TEST_F(GuidanceTest, ARepeatedLevelKeepsItsFirstStepAndABrokenGuideGuidesNothing) {
    UseGuide(Step(3, "game", kFireBoost, 1) + "," + Step(3, "map", "Canvas/Other", 2) + "," +
             Step(4, "game", kFireBoost, 4));
    {
        // The capture has its own block so that it ends before the loop below opens others.
        engine::logging::Capture log;
        Guide().LoadData();
        EXPECT_TRUE(log.Contains("repeats the level 3", engine::LogLevel::Error));
    }
    // Three steps but two levels: the second step for level 3 is dropped with an error, and level
    // 4 after it is still read.
    ASSERT_EQ(Guide().dictGuide.size(), 2u);
    EXPECT_EQ(Guide().dictGuide.at(3).scene, "game");

    // In turn: an object where an array is expected, a level that is text, and an array that never
    // closes. Each has to leave the guide empty and log exactly one error.
    for (const char* broken : {"{\"level\": 3}", "[{\"level\": \"three\"}]", "[1, 2"}) {
        SCOPED_TRACE(broken);
        std::filesystem::remove(assetRoot() / "guide.json");
        std::ofstream(assetRoot() / "guide.json") << broken;
        Guide().dictGuide.clear();
        engine::logging::Capture log;
        Guide().LoadData();
        EXPECT_TRUE(Guide().dictGuide.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

// Every shipped step of the play scene points at a picture of the play screen, and the swap
// button's step lets its click swap the launcher's bubbles before play starts.
TEST_F(GuidanceTest, TheShippedStepsFindTheirTargetsAndTheSwapStepSwaps) {
    StartLevel(3);
    Guide().LoadData();
    ASSERT_FALSE(Guide().dictGuide.empty());
    for (const auto& [level, step] : Guide().dictGuide) {
        // Level 1 is left out because its step shows the tutorial window instead of pointing at a
        // button.
        if (step.scene != "game" || level == 1) continue;
        SCOPED_TRACE(step.uiPath);
        const std::string_view path(step.uiPath);
        ASSERT_TRUE(path.starts_with("Canvas/"));
        // The search starts at the canvas, so the seven characters of "Canvas/" are cut off:
        // "Canvas/Boosts" is looked up as "Boosts".
        engine::Transform* found = engine::GameObject::Find("Canvas")->transform()->Find(path.substr(7));
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->GetComponent<engine::Image>(), nullptr);
    }

    ClickAt("PrePlayBanner/Image");
    StepSeconds(0.5f);
    ASSERT_TRUE(Guide().isGuiding);
    const auto* catapult = engine::GameObject::Find("boxCatapult")->GetComponent<Square>();
    // Remembered before the click; the swap is proved by a different ball sitting in the same
    // square afterwards.
    const Ball* launcherBall = catapult->Busy();
    ASSERT_NE(launcherBall, nullptr);
    // One click has to do two things: end the step, which starts play, and still reach the
    // button's own action.
    ClickAt("ButtonSwitch");
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_EQ(Prefs::GetInt("Guide"), 3);
    StepSeconds(0.5f);
    EXPECT_NE(catapult->Busy(), launcherBall);
}

TEST_F(GuidanceTest, TheTutorialWindowHasPicturesOnlyForItsLevels) {
    for (int level : {1, 8, 11, 15, 17, 26, 41}) EXPECT_TRUE(Tutorial::EntryOf(level).has_value()) << level;
    // The entry counts from zero and is not simply the level less one: level 8 gives 7, but level
    // 41 gives 12.
    EXPECT_EQ(Tutorial::EntryOf(8), 7u);
    EXPECT_EQ(Tutorial::EntryOf(41), 12u);
    for (int level : {0, 9, 10, 12, 42}) EXPECT_FALSE(Tutorial::EntryOf(level).has_value()) << level;

    // Shown on a level without a picture, the window closes itself and play starts.
    UseGuide(Step(9, "game", "", 1));
    StartLevel(9);
    ASSERT_EQ(mainscript::currentLevel, 9);
    // Opened by hand, as level 9 has no entry; the window has to notice this itself and must not
    // leave the game waiting.
    MenuManager::Instance->ShowTutorial();
    StepFrames(2);
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(Status(), GameState::Playing);
}

}  // namespace
