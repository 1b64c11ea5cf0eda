/*
 * Fills the shop window for one boost kind and keeps the caller's callback until the buy button is
 * pressed. SetBoost has to run before BuyBoost, which reads the kind and callback it stored.
 */
#include "meta/BoostShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/InitScript.h"

void BoostShop::SetBoost(BoostType type, std::function<void(int32_t)> bought) {
    const auto index = static_cast<size_t>(type);
    // A negative kind wraps to a huge size_t, so this one test refuses both ends.
    if (index >= kKinds) {
        engine::LogError("The boost shop sells no boost of kind " + std::to_string(index));
        return;
    }
    boostType = type;
    buySuccess = std::move(bought);
    if (icon) icon->SetSprite(icons[index]);
    if (title) title->SetText(titles[index]);
    if (description) description->SetText(descriptions[index]);
    if (price) price->SetText(std::to_string(prices[index]));
    gameObject()->SetActive(true);
}

void BoostShop::BuyBoost() {
    const int32_t cost = prices[static_cast<size_t>(boostType)];
    if (InitScript::Gems < cost) return;
    // No gems are deducted here: the callback is handed the cost.
    if (buySuccess) buySuccess(cost);
    gameObject()->SetActive(false);
}
