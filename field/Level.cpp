/*
 * Sets up a map button from stored preferences when it starts, and passes a press on to
 * InitScript.
 */
#include "field/Level.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "meta/InitScript.h"

void Level::Start() {
    ShowOpen();
    ShowStars();
}

// A level is open once the level before it has a best score.
void Level::ShowOpen() {
    // Level 7 reads "Score6"; a score below 1 leaves the lock showing and the label unset.
    if (engine::Prefs::GetInt("Score" + std::to_string(number - 1), 0) < 1) return;
    if (lockimage) lockimage->SetActive(false);
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(number));
}

void Level::ShowStars() {
    char key[48];
    // The number is padded to three digits, so level 7 reads "Level.007.StarsCount".
    std::snprintf(key, sizeof key, "Level.%03d.StarsCount", static_cast<int>(number));
    const int stars = engine::Prefs::GetInt(key, 0);
    for (int i = 1; i <= stars; ++i) {
        if (engine::Transform* star = transform()->Find("Star" + std::to_string(i)))
            star->gameObject()->SetActive(true);
    }
}

void Level::StartLevel() {
    if (InitScript* store = InitScript::Instance.Get()) store->OnLevelClicked(this, {number});
}
