/*
 * Shows the chest's fill level and turns a full chest into a reward. RefreshProgress copies the
 * chest's count to the bar, the text and the button's look whenever the panel is enabled. A click
 * goes through OnClickOpen, which first takes the stars, then shows the reward and pays it through
 * PayReward. The chest holds the true count; the bar is only a quick first check.
 */
#include "meta/StoragePanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/common/EventCenter.h"
#include "meta/GrayEffect.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "meta/RewardItem.h"
#include "meta/RewardPanel.h"
#include "meta/StorageManger.h"
#include "meta/UiObjects.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalytics.h"

namespace {

// Outline colours of the button's caption: grey while the chest is closed, brown once it can be
// opened.
const engine::Color kClosedOutline{0.3137255f, 0.3137255f, 0.3137255f, 1.f};
const engine::Color kOpenOutline{0.6313726f, 0.43137255f, 0.27450982f, 1.f};
// The analytics source of the chest's gems.
constexpr int32_t kChestBonusSource = 5;

// Looks the chest up on each use and logs when there is none; callers must handle null.
StorageManger* Chest() {
    StorageManger* chest = StorageManger::instance.Get();
    if (!chest) engine::LogError("The scene has no star chest (StorageManger)");
    return chest;
}

}  // namespace

void StoragePanel::Start() {
    ResetButton();
    // The listener holds a Ref instead of a bare pointer, so a click that comes after the panel
    // has gone does nothing.
    if (engine::Button* button = btnOpen.Get()) button->onClick.AddListener([self = engine::Ref<StoragePanel>(this)] {
        if (StoragePanel* panel = self.Get()) panel->OnClickOpen();
    });
}

void StoragePanel::OnEnable() {
    ResetButton();
    RefreshProgress();
}

void StoragePanel::ResetButton() {
    if (engine::Text* caption = txtOpen.Get()) caption->SetText("OPEN");
    if (engine::Button* button = btnOpen.Get())
        UiObjects::SetShown(UiObjects::Child(*button->gameObject(), "Image"), false);
}

void StoragePanel::RefreshProgress() {
    const StorageManger* chest = Chest();
    if (!chest) return;
    const int32_t stars = chest->StarCount();
    const int32_t target = StorageManger::TargetCount();
    // The cast comes before the division, which would otherwise cut to whole numbers: 30 of 40
    // gives 0.75, not 0.
    if (engine::Slider* bar = slider.Get()) bar->SetValue(static_cast<float>(stars) / static_cast<float>(target));
    if (engine::Text* text = txtProgress.Get()) text->SetText(std::to_string(stars) + "/" + std::to_string(target));
    SetOpenLook(stars >= target);
}

// Sets the grey effect and the outline together, so that the button and its caption show the same
// state. It changes looks only; the button still takes clicks, and OnClickOpen decides what they
// do.
void StoragePanel::SetOpenLook(bool openable) {
    engine::Button* button = btnOpen.Get();
    if (!button) return;
    auto* image = button->GetComponent<engine::Image>();
    if (openable) {
        GrayEffect::Recovery(image);
    } else {
        GrayEffect::SetUIGray(image);
    }
    engine::GameObject* caption = UiObjects::Child(*button->gameObject(), "Text");
    if (auto* outline = caption ? caption->GetComponent<engine::Outline>() : nullptr)
        outline->SetEffectColor(openable ? kOpenOutline : kClosedOutline);
}

void StoragePanel::OnClickOpen() {
    const engine::Slider* bar = slider.Get();
    // A bar below 1 means the chest was not full when last drawn, so the click ends here without
    // the error line MinusStars would log.
    if (!bar || bar->value() < 1.f) return;
    StorageManger* chest = Chest();
    // A bar left full from an earlier look pays nothing: only stars really taken open the chest.
    if (!chest || !chest->MinusStars(StorageManger::TargetCount())) {
        RefreshProgress();
        return;
    }
    // MinusStars has already saved the lower count, so bar and text are redrawn from it: 45 stars
    // become 5/40.
    RefreshProgress();
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowReward();
    gameObject()->SetActive(false);
    if (RewardPanel* panel = RewardPanel::instance.Get()) {
        // This list is for display only; PayReward does the paying. The two must name the same
        // rewards and amounts.
        panel->ShowReward({RewardItem(RewardItemType::Coin, kOpenGems), RewardItem(RewardItemType::Magic, kOpenBoosts),
                           RewardItem(RewardItemType::Fire, kOpenBoosts),
                           RewardItem(RewardItemType::Lightning, kOpenBoosts)},
                          nullptr);
    }
    // Stands outside the panel check, so the reward is paid even when the scene has no reward
    // panel.
    PayReward();
    EventCenter::sendEvent(GameEventId::StorageOpened, 0);
    AnalyticsManager::OpenChest();
    GameAnalytics::Bonus(kOpenGems, kChestBonusSource);
    // Stars beyond the target stay in the chest: from 85, 45 remain and the button keeps its open
    // look.
    SetOpenLook(chest->StorageAvailable());
}

void StoragePanel::PayReward() {
    if (InitScript* store = InitScript::Instance.Get()) {
        store->AddGems(kOpenGems);
    } else {
        // Only the gems need the store object; the boosts below go through static calls and are
        // added either way.
        engine::LogError("The scene has no progress store (InitScript) for the chest's gems");
    }
    InitScript::AddBoost(BoostType::Magic, kOpenBoosts);
    InitScript::AddBoost(BoostType::Fire, kOpenBoosts);
    InitScript::AddBoost(BoostType::Lightning, kOpenBoosts);
}
