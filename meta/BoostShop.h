#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "meta/BoostType.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// The boost shop window: sells one boost of the kind a boost button asked for, for gems, and hands
// the purchase back to that button.
class BoostShop : public engine::Behaviour {
public:
    static constexpr size_t kKinds = 8;

    // By boost kind, set in the scene.
    std::array<std::shared_ptr<engine::Sprite>, kKinds> icons;
    std::array<std::string, kKinds> titles;
    std::array<std::string, kKinds> descriptions;
    std::array<int32_t, kKinds> prices{};
    // The window's widgets.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> price;

    BoostType boostType = BoostType::ExtraSwitchBallsBoost;
    // Run with the price once the player buys.
    std::function<void(int32_t)> buySuccess;

    // Opens the window for one boost kind; `bought` runs with its price when the player buys.
    void SetBoost(BoostType type, std::function<void(int32_t)> bought);
    // The window's buy button: refused without the gems; otherwise the purchase goes back to the
    // button that opened the window and the window closes.
    void BuyBoost();
};
