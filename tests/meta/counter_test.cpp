/*
 * Checks what Counter and ProgressBarScript show for the game's state. The counter tests write
 * values into statics and preferences, make a Text whose object name selects the value, step a
 * frame and read the text back. The moves tests add a game status, an outline and a pulse to watch
 * the low-moves alert, and the bar tests set the star scores before the bar is made. The wall
 * clock moves only when a test moves it, while animations run on stepped frames.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/LevelData.h"
#include "meta/Counter.h"
#include "meta/ProgressBarScript.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/meta/StoreTest.h"

namespace {

using engine::Prefs;

// The shortest form has just enough digits to identify the float: 0.1f reads "0.1", not the longer
// decimal it has as a double. For boosts, zero and negative counts both give "+", so -2 never
// shows as a number.
TEST(CounterText, FloatsShowInTheirShortestFormAndBoostBadgesAPlusWhenEmpty) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         std::vector<Case>{{12.0f, "12"}, {12.5f, "12.5"}, {0.0f, "0"}, {-1.0f, "-1"}, {0.1f, "0.1"}})
        EXPECT_EQ(Counter::FloatText(c.value), c.text);
    EXPECT_EQ(Counter::GetPlus(0), "+");
    EXPECT_EQ(Counter::GetPlus(-2), "+");
    EXPECT_EQ(Counter::GetPlus(3), "3");
}

// Counters on a bare scene with the store, the settings and no level playing.
class CounterTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The store is made before the test body, so a value the test writes to InitScript::Gems
        // comes after the store's own start.
        MakeStore();
        panel = engine::GameObject::Create("Panel");
    }

    // The text and its placed content go on before the Counter, because a held count is written as
    // soon as the Counter is added. The object hangs under the panel so that a test can see the
    // counter hide its parent.
    engine::Text* MakeCounter(const char* name, const char* shown = "") {
        engine::GameObject* object = engine::GameObject::Create(name, panel->transform());
        auto* text = object->AddComponent<engine::Text>();
        text->SetText(shown);
        object->AddComponent<Counter>();
        return text;
    }

    engine::GameObject* panel = nullptr;
};

TEST_F(CounterTest, EachNameShowsItsOwnValue) {
    InitScript::Gems = 42;
    mainscript::Score(1234);
    Prefs::SetInt("OpenLevel", 17);
    struct Case {
        const char* name;
        const char* text;
    };
    // All seven counters start with the placed text "50". Six expected texts differ from it, which
    // proves that the counter wrote them; PriceRefill is expected to read 50 as well.
    const std::vector<Case> cases = {
        {"Score", "1234"}, {"Scores", "1234"},         {"Gems", "42"},        {"Lifes", "5"},
        {"Level", "17"},   {"FailedExtraMoves", "+5"}, {"PriceRefill", "50"},
    };
    std::vector<engine::Text*> texts;
    for (const Case& c : cases)
        texts.push_back(MakeCounter(c.name, "50"));
    StepFrames(1);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(texts[i]->text(), cases[i].text) << cases[i].name;
}

// No frame is stepped here: the gems are already written when MakeCounter() returns, while the
// level still has its empty placed text.
TEST_F(CounterTest, HeldCountsShowFromCreationTheRestFromTheFirstFrame) {
    InitScript::Gems = 8;
    Prefs::SetInt("OpenLevel", 3);
    engine::Text* gems = MakeCounter("Gems");
    engine::Text* level = MakeCounter("Level");
    EXPECT_EQ(gems->text(), "8");
    EXPECT_EQ(level->text(), "");
}

TEST_F(CounterTest, UnlimitedLivesHideTheCountAndShowTheirSign) {
    engine::GameObject* sign = engine::GameObject::Create("Unlimited");
    engine::Text* lifes = MakeCounter("Lifes");
    lifes->GetComponent<Counter>()->unlimited = sign;
    // The time runs on the test clock, so the frame stepped next uses up none of the 60 seconds.
    // Advancing by 61 then passes the end by one second, and the next frame brings the count back.
    InitScript::AddUnlimitedLifeTime(60.0f);
    StepFrames(1);
    EXPECT_EQ(lifes->text(), "");
    EXPECT_TRUE(sign->activeSelf());
    Advance(61.0);
    StepFrames(1);
    EXPECT_EQ(lifes->text(), "5");
    EXPECT_FALSE(sign->activeSelf());
}

TEST_F(CounterTest, TheTargetCountShowsThePetsFreedAndHidesOnTopLevels) {
    struct Case {
        LevelTargetType target;
        const char* text;
        bool shown;
    };
    const std::vector<Case> cases = {
        {LevelTargetType::RescuePets, "2/6", true},
        {LevelTargetType::Round, "as placed", true},
        {LevelTargetType::Top, "as placed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        // A Top level hides the panel, and a counter made under a hidden panel would not run, so
        // each case shows it again first.
        panel->SetActive(true);
        LevelData::SetTarget(c.target);
        LevelData::SetTotalTargetCount(6);
        LevelData::AddTargetCount(2);
        engine::Text* target = MakeCounter("Target", "as placed");
        StepFrames(1);
        EXPECT_EQ(target->text(), c.text);
        // dispMsg is set for the two targets that leave the placed text alone and stays unset
        // where the count is written.
        EXPECT_EQ(target->GetComponent<Counter>()->dispMsg, c.target != LevelTargetType::RescuePets);
        EXPECT_EQ(panel->activeSelf(), c.shown);
        // The counter is removed at once, or it would stay under the panel and react to the next
        // case's target too.
        engine::Object::DestroyImmediate(target->gameObject());
    }
}

class MovesCounterTest : public CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        // This fixture installs the engine systems because it is the one here that waits for an
        // animation clip to play out.
        engine::InstallEngineSystems();
        holder = engine::GameObject::Create("GameEvent")->AddComponent<GameEvent>();
        moves = MakeCounter("Moves");
        moves->SetColor(engine::Color::white());
        outline = moves->gameObject()->AddComponent<engine::Outline>();
        // The outline starts switched off and the text white, so Alerting() can become true only
        // through the counter.
        outline->SetEnabled(false);
        pulse = moves->gameObject()->AddComponent<engine::Animation>();
        // The clip lasts half a second, well inside the 60 frames that StepUntilPulseEnds()
        // allows.
        pulse->AddClip(engine::AnimationClip("alert", 0.5f));
    }

    // Frames until the pulse has played out (at most a second); false when it never did.
    bool StepUntilPulseEnds() {
        // The frame comes before the question, so at least one frame passes even if the pulse is
        // already over.
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames(1);
            if (!pulse->isPlaying()) return true;
        }
        return false;
    }

    // All three signs must show together. A false result therefore does not say which is missing,
    // and the tests check the colour separately where it matters.
    bool Alerting() const {
        return moves->color() == engine::Color::red() && outline->enabled() && pulse->isPlaying();
    }

    GameEvent* holder = nullptr;
    engine::Text* moves = nullptr;
    engine::Outline* outline = nullptr;
    engine::Animation* pulse = nullptr;
};

TEST_F(MovesCounterTest, MovesShowAsWholeNumbersAndAlertFromFiveLeftWhilePlaying) {
    holder->GameStatus(GameState::Playing);
    LevelData::LimitAmount(12);
    StepFrames(1);
    EXPECT_EQ(moves->text(), "12");
    // Six is the last count without an alert and five the first with one, so the two steps pin the
    // limit from both sides.
    LevelData::LimitAmount(6);
    StepFrames(1);
    EXPECT_EQ(moves->text(), "6");
    EXPECT_FALSE(Alerting());
    EXPECT_EQ(moves->color(), engine::Color::white());
    LevelData::LimitAmount(5);
    StepFrames(1);
    EXPECT_TRUE(Alerting());
    ASSERT_TRUE(StepUntilPulseEnds());
    StepFrames(1);
    EXPECT_TRUE(pulse->isPlaying()) << "a new pulse, and its alert, the frame after one is over";
    // Seven is above the limit, so no new pulse may start; 0.6 seconds outlast the half-second
    // clip that is still running. The red colour stays all the same.
    LevelData::LimitAmount(7);
    StepSeconds(0.6f);
    EXPECT_EQ(moves->color(), engine::Color::red()) << "nothing turns it back during the level";
    EXPECT_FALSE(pulse->isPlaying());
}

TEST_F(MovesCounterTest, FewMovesOutsidePlayDoNotAlert) {
    holder->GameStatus(GameState::OutOfMoves);
    // Zero is well below the alert limit, so the game status alone keeps the alert away.
    LevelData::LimitAmount(0);
    StepFrames(2);
    EXPECT_EQ(moves->text(), "0");
    EXPECT_FALSE(Alerting());
}

// A score bar 400 wide with its two star markers, as a scene places it.
class ProgressBarTest : public engine::test::EngineTest {
protected:
    // The star scores are set before the bar exists, because the script places the markers from
    // them; the frame at the end gives it time to do so.
    ProgressBarScript* MakeBar(int star1, int star2, int star3) {
        LevelData::star1 = star1;
        LevelData::star2 = star2;
        LevelData::star3 = star3;
        engine::GameObject* object = engine::GameObject::Create("ProgressBar");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({400.f, 20.f});
        slider = object->AddComponent<engine::Slider>();
        // The slider starts full, so a value of 0 after the first frame is the script's doing.
        slider->SetValue(1.0f);
        for (const char* name : {"Star1", "Star2"}) {
            engine::GameObject* marker = engine::GameObject::Create(name, object->transform());
            marker->AddComponent<engine::RectTransform>();
            // The height of 7 has to survive the placing, while the depth of 3 is expected to
            // become 0.
            marker->transform()->SetLocalPosition({0.f, 7.f, 3.f});
        }
        auto* bar = object->AddComponent<ProgressBarScript>();
        StepFrames(1);
        return bar;
    }

    glm::vec3 Marker(const char* name) const {
        return engine::GameObject::Find(name)->transform()->localPosition();
    }

    engine::Slider* slider = nullptr;
};

TEST_F(ProgressBarTest, MarkersSitAtTheWholePercentOfTheThirdStar) {
    ProgressBarScript* bar = MakeBar(1000, 2500, 4000);
    EXPECT_EQ(ProgressBarScript::Instance.Get(), bar);
    // The bar runs from -200 to 200. Star 1 is 1000 / 4000 = 25 %, so -200 + 100 = -100. Star 2 is
    // 2500 / 4000 = 62.5 %, cut to 62 %, so -200 + 248 = 48.
    EXPECT_EQ(Marker("Star1"), glm::vec3(-100.f, 7.f, 0.f));
    EXPECT_EQ(Marker("Star2"), glm::vec3(48.f, 7.f, 0.f)) << "62 %, not 62.5 %";
    EXPECT_FLOAT_EQ(bar->maxWidth, 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    bar->UpdateDisplay(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(ProgressBarTest, WithoutAThirdStarScoreTheMarkersStartTheBarAndItStaysEmpty) {
    for (int star3 : {0, -10}) {
        SCOPED_TRACE(star3);
        ProgressBarScript* bar = MakeBar(1000, 2500, star3);
        EXPECT_EQ(Marker("Star1").x, -200.f);
        EXPECT_EQ(Marker("Star2").x, -200.f);
        // Infinity and NaN are what dividing a score by a third star of 0 can give: a positive
        // score gives infinity, and 0 / 0 gives NaN. Neither may reach the slider.
        bar->UpdateDisplay(std::numeric_limits<float>::infinity());
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
        bar->UpdateDisplay(std::nanf(""));
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
        // Marker() looks objects up by name, so the old bar and its markers must be gone before
        // the next one is made.
        engine::Object::DestroyImmediate(bar->gameObject());
    }
}

TEST_F(ProgressBarTest, AddedValuesFillTheBarUntilItEmptiesWhenFull) {
    ProgressBarScript* bar = MakeBar(1000, 2500, 4000);
    bar->AddValue(0.6f);
    EXPECT_FALSE(bar->IsFull());
    // 0.6 + 0.5 passes 1, so the bar reports itself full, yet the slider then reads 0 and not a
    // clamped 1.
    bar->AddValue(0.5f);
    EXPECT_TRUE(bar->IsFull());
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    bar->UpdateDisplay(0.3f);
    bar->ResetBar();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

}  // namespace
