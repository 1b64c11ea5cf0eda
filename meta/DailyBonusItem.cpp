/*
 * Records the state shown and switches the tick to match; a collected tile also has its picture
 * passed to GrayEffect::Recovery.
 */
#include "meta/DailyBonusItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/GrayEffect.h"
#include "meta/UiObjects.h"

void DailyBonusItem::Show(DailyRewardState state) {
    shownState_ = state;
    const bool collected = state == DailyRewardState::Collected;
    UiObjects::SetShown(goChecked.Get(), collected);
    if (collected && image) GrayEffect::Recovery(image->GetComponent<engine::Image>());
}
