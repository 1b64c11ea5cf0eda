/*
 * Pays and shows the level's reward as soon as the win window is enabled, and leaves the stars and
 * the score for later. Those start when MenuManager runs the OnLevelFinished hook that Awake fills
 * in, and then run side by side as two routines.
 */
#include "meta/MenuComplete.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "meta/UiObjects.h"
#include "play/mainscript.h"
#include "play/SoundBase.h"
#include "services/AdMobManager.h"

void MenuComplete::Awake() {
    if (engine::GameObject* text = UiObjects::Child(*gameObject(), "Image/CoinReward/Text"))
        reward = text->GetComponent<engine::Text>();
    const engine::Ref<MenuComplete> window = this;
    MenuManager::OnLevelFinished = [window] {
        if (window) window->OnAnimationFinished();
    };
}

void MenuComplete::OnEnable() {
    // Stars left from an earlier opening are hidden, since ShowStars only ever turns them on.
    for (const auto& star : stars)
        UiObjects::SetShown(star.Get(), false);
    SetReward();
}

void MenuComplete::SetReward() {
    const int32_t gems = InitScript::GetLevelReward(engine::Prefs::GetInt("OpenLevel", 0));
    if (gems > 0) {
        if (InitScript* store = InitScript::Instance.Get()) store->AddGems(gems);
    }
    // A negative reward pays nothing and reads "+0".
    if (reward) reward->SetText("+" + std::to_string(std::max(gems, 0)));
}

void MenuComplete::OnAnimationFinished() {
    StartRoutine(ShowStars());
    StartRoutine(CountScore());
}

engine::Routine MenuComplete::ShowStars() {
    const mainscript* controller = mainscript::Instance();
    const int32_t reached = controller ? controller->stars : 0;
    // The array's size also bounds the loop, so a count above three lights three stars. The same
    // index picks the star and its sound.
    for (int32_t i = 0; i < reached && i < static_cast<int32_t>(stars.size()); ++i) {
        SoundBase::Play(&SoundBase::hit, static_cast<size_t>(i));
        UiObjects::SetShown(stars[static_cast<size_t>(i)].Get(), true);
        co_await engine::WaitSeconds(kStarSeconds);
    }
}

// Steps of at least one, so that a score under 50 also ends on itself.
engine::Routine MenuComplete::CountScore() {
    const int32_t total = mainscript::Score();
    // A score of 1234 gives steps of 24: the loop shows 0, 24 and so on up to 1224, and the line
    // after it sets 1234. For a score of 30 the division gives 0, and without the minimum of one
    // the loop would never end.
    const int32_t step = std::max(1, total / kCountSteps);
    co_await engine::WaitSeconds(kCountDelay);
    for (int32_t shown = 0; shown <= total; shown += step) {
        if (score) score->SetText(std::to_string(shown));
        co_await engine::NextFrame();
    }
    if (score) score->SetText(std::to_string(total));
}

void MenuComplete::OnClickNext() {
    if (AdMobManager* ads = AdMobManager::instance.Get()) ads->OnLevelFinished();
}
