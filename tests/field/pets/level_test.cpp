/*
 * Checks how a level button shows stored progress: its lock and label depend on the previous
 * level's score, its stars on its own saved count. Preferences are written before the button is
 * made, and one frame is stepped before its children are read.
 */
#include "field/Level.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class LevelTest : public engine::test::EngineTest {
protected:
    // A level button with its lock, its label and a child for each of three stars, all stars hidden.
    Level* MakeButton(int number) {
        GameObject* button = GameObject::Create("Level");
        // The names Star1 to Star3 are how StarShown finds these children again.
        for (int i = 1; i <= 3; ++i)
            GameObject::Create("Star" + std::to_string(i), button->transform())->SetActive(false);
        auto* level = button->AddComponent<Level>();
        level->number = number;
        level->lockimage = GameObject::Create("Lock", button->transform());
        level->label = GameObject::Create("Label", button->transform())->AddComponent<engine::Text>();
        return level;
    }

    static bool StarShown(Level* level, int i) {
        return level->transform()->Find("Star" + std::to_string(i))->gameObject()->activeSelf();
    }
};

TEST_F(LevelTest, OpensOnceThePreviousLevelHasAScore) {
    struct Case {
        int previousScore;
        bool open;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.previousScore);
        // Button 1 looks at key Score0, one number below its own; a score of 1 is enough to open
        // it.
        engine::Prefs::SetInt("Score0", c.previousScore);
        Level* level = MakeButton(1);
        StepFrames(1);
        EXPECT_EQ(level->lockimage->activeSelf(), !c.open);
        // A locked button shows no number.
        EXPECT_EQ(level->label->text(), c.open ? "1" : "");
    }
}

TEST_F(LevelTest, ShowsItsStoredStars) {
    struct Case {
        int stars;
    };
    for (const Case c : {Case{0}, Case{3}}) {
        SCOPED_TRACE(c.stars);
        // The level number in this key is padded to three digits, so 7 becomes 007.
        engine::Prefs::SetInt("Level.007.StarsCount", c.stars);
        Level* level = MakeButton(7);
        StepFrames(1);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(StarShown(level, i), i <= c.stars) << i;
    }
}

}  // namespace
