// The life shop and the boost shop, in both scenes, and the windows the map's rewards and offers fill.
#include <string>

#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/LevelEditorSettings.h"
#include "meta/AnimationManager.h"
#include "meta/BoostShop.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Builds the two shops and a plain window whose name, title, picture and text the caller supplies.
// Each window gets an AnimationManager that its close button calls, and both shops share one
// helper for the buy button. The boost shop is a single window for every kind of boost: this table
// holds one row for each, and the builder copies the rows into the BoostShop component along with
// the widgets that display them. The life shop has no component of its own and buys through the
// manager.
struct BoostOffer {
    const char* art;
    const char* title;
    const char* description;
    int32_t price;
};

// By boost kind, in the enumeration's order.
constexpr BoostOffer kOffers[BoostShop::kKinds] = {
    {"Boosts/switch", "SWITCH", "A third bubble waits in the launcher all level long.", 30},
    {"Boosts/color", "RAINBOW", "The next bubble matches any colour.", 50},
    {"Boosts/aim", "AIM", "A longer aiming line for the whole level.", 30},
    {"Boosts/moves", "MOVES", "Start the level with extra moves.", 30},
    {"Boosts/grow", "LEAF", "The next bubble grows a leaf that clears a column.", 50},
    {"Boosts/lightning", "LIGHTNING", "The next bubble clears its whole row.", 80},
    {"Boosts/magic", "MAGIC", "The next bubble recolours the bubbles it reaches.", 50},
    {"Boosts/fire", "FIRE", "The next bubble blows up the bubbles around it.", 50},
};

// A buy button with a gem and the price beside it; the price text is returned.
engine::Text* PriceButton(Transform* parent, std::function<void()> onClick, const std::string& price) {
    // The caption is empty because the gem and the price are laid over the button as children. The
    // price text is returned for a caller that has to change it later: the boost shop stores it,
    // while the life shop, whose price is fixed at build time, ignores it.
    engine::Button* buy = WindowKit::Button(parent, "Buy", "Windows/button_green", "", {0.f, -270.f},
                                            std::move(onClick), {300.f, 110.f});
    WindowKit::Icon(buy->transform(), "Gem", "Windows/gem", {-60.f, 4.f}, {70.f, 70.f});
    return WindowKit::Label(buy->transform(), "Price", price, {40.f, 4.f}, {140.f, 80.f}, 48, engine::Color::white());
}

}  // namespace

GameObject* Windows::BuildLifeShop(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuLifeShop");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 700.f});
    WindowKit::Title(panel, "MORE LIVES");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    WindowKit::Icon(panel, "Heart", "Windows/heart", {0.f, 140.f}, {180.f, 180.f});
    WindowKit::Label(panel, "Text", "Out of lives? Get one now\nand play on.", {0.f, -40.f}, {520.f, 130.f}, 38);
    const int32_t price = Settings().CostIfRefill;
    // The button keeps this function for as long as it lives, so it captures a Ref, which tests
    // false once the manager is gone, instead of a plain pointer that would dangle. It is written
    // out because BuyLife takes an argument.
    const engine::Ref<AnimationManager> target = manager;
    PriceButton(panel, [target] {
        if (target) target->BuyLife(nullptr);
    }, std::to_string(price));
    return window->gameObject();
}

GameObject* Windows::BuildBoostShop(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuBoostShop");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 700.f});
    engine::Text* title = WindowKit::Title(panel, "BOOST");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    // The switch picture, the title "BOOST", the empty description and the price "0" are only
    // starting values; the component gets all four widgets so that it can show the chosen boost.
    RectTransform* icon = WindowKit::Icon(panel, "Icon", "Boosts/switch", {0.f, 140.f}, {180.f, 180.f});
    engine::Text* description = WindowKit::Label(panel, "Description", "", {0.f, -50.f}, {520.f, 150.f}, 36);
    // The shop has to exist before the buy button, whose callback calls it; the text that
    // PriceButton returns then becomes the shop's price field.
    auto* shop = window->gameObject()->AddComponent<BoostShop>();
    shop->price = PriceButton(panel, Call(shop, &BoostShop::BuyBoost), "0");
    shop->icon = icon->GetComponent<engine::Image>();
    shop->title = title;
    shop->description = description;
    // The index is the boost kind itself, so the rows of kOffers must stay in the enumeration's
    // order: kind 0 is the switch at 30, kind 5 the lightning at 80. A kind added without a row
    // would have null strings and a price of 0. The sprites are loaded here, during the build, so
    // the shop holds a picture for every kind from the start.
    for (size_t kind = 0; kind < BoostShop::kKinds; ++kind) {
        shop->icons[kind] = engine::Resources::LoadSprite(kOffers[kind].art);
        shop->titles[kind] = kOffers[kind].title;
        shop->descriptions[kind] = kOffers[kind].description;
        shop->prices[kind] = kOffers[kind].price;
    }
    return window->gameObject();
}

GameObject* Windows::BuildLaterWindow(Transform* canvas, std::string_view name, std::string_view title,
                                      std::string_view art, std::string_view text) {
    // The only action wired here is closing. The name passed in becomes the window's name, so
    // windows on one canvas need different names if they are to be told apart by it.
    RectTransform* window = WindowWithManager(canvas, name);
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 620.f});
    WindowKit::Title(panel, title);
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    WindowKit::Icon(panel, "Picture", art, {0.f, 100.f}, {200.f, 200.f});
    WindowKit::Label(panel, "Text", text, {0.f, -110.f}, {520.f, 140.f}, 36);
    return window->gameObject();
}
