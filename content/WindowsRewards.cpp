// The map's rewards: the daily bonus, the star chest's window and counter, the reward panel with its
// mascot, and the stars that fly in after a won level.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/AnimationManager.h"
#include "meta/DailyBonusController.h"
#include "meta/DailyBonusItem.h"
#include "meta/RewardItemType.h"
#include "meta/RewardPanel.h"
#include "meta/StarAnimation.h"
#include "meta/StorageManger.h"
#include "meta/StoragePanel.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Builds the reward windows and the star counter in code, then connects them to the components
// that run them. Fixed tables give the pictures and the week's gifts, and small helpers turn a
// table row into a tile, a text or a picture. The flying pictures are templates: components keep
// their addresses and a target transform instead of finished objects. The builders follow one
// order, widgets first and component fields after, and some widgets start hidden for a component
// to show later.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTileSize{130.f, 170.f};

// The reward kinds' pictures, in the kinds' order.
constexpr std::array<const char*, 10> kRewardArt = {
    "Rewards/coin",  "Rewards/life", "Rewards/lifetime",  "Rewards/magic", "Rewards/color",
    "Rewards/moves", "Rewards/fire", "Rewards/lightning", "Rewards/aim",   "Rewards/switch"};

// The kind's number is used directly as the index, so the table must keep the order of
// RewardItemType, and a kind without an entry would read past its end. Nothing checks the range.
const char* ArtOf(RewardItemType type) {
    return kRewardArt[static_cast<size_t>(type)];
}

// The meaning of the reward depends on the type: for Coin and Life it is a count, for LifeTime it
// is a length in seconds, so 1800 stands for half an hour.
struct DayOffer {
    DailyRewardType type;
    int32_t reward;
};

// The week of the daily bonus.
constexpr std::array<DayOffer, DailyBonusController::kDays> kWeek = {{
    {DailyRewardType::Coin, 10},
    {DailyRewardType::Life, 1},
    {DailyRewardType::Coin, 20},
    {DailyRewardType::LifeTime, 1800},
    {DailyRewardType::Coin, 30},
    {DailyRewardType::Life, 2},
    {DailyRewardType::LifeTime, 3600},
}};

// A picture that flies across the canvas.
void BuildFlyer(GameObject& root, const char* art, glm::vec2 size) {
    // The rect transform comes first because the size and the image are both applied through it.
    // Keeping the aspect means the art is fitted into the square size without being stretched.
    auto* widget = root.AddComponent<RectTransform>();
    widget->SetSizeDelta(size);
    WidgetBuilder::AddImage(widget, art)->SetPreserveAspect(true);
}

// The templates are namespace constants and live until the program ends, so components can hold
// plain pointers to them without owning them.
const engine::Template kFlyingGem("DailyGem", [](GameObject& root) { BuildFlyer(root, "Windows/gem", {70.f, 70.f}); });
const engine::Template kFlyingHeart("DailyHeart",
                                    [](GameObject& root) { BuildFlyer(root, "Windows/heart", {80.f, 80.f}); });
const engine::Template kFlyingStar("FlyStar",
                                   [](GameObject& root) { BuildFlyer(root, "Decorations/star", {130.f, 130.f}); });

// Lifetime gifts are shown in minutes: 3600 gives "60 min". The division is whole, so 90 seconds
// would read "1 min". Other gifts get a plus sign, as in "+20".
std::string AmountText(const DayOffer& offer) {
    if (offer.type == DailyRewardType::LifeTime) return std::to_string(offer.reward / 60) + " min";
    return "+" + std::to_string(offer.reward);
}

// Translates between two enumerations whose numbers need not agree, which is why there is no cast.
// Coin leaves the switch for the last return, and a type without a case would end there too and
// show the coin picture.
RewardItemType PictureOf(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::Life:
            return RewardItemType::Life;
        case DailyRewardType::LifeTime:
            return RewardItemType::LifeTime;
        case DailyRewardType::Coin:
            break;
    }
    return RewardItemType::Coin;
}

// Days count from 1 while the table counts from 0. Day 4 reads kWeek[3], a LifeTime of 1800, and
// so gets the lifetime picture and "30 min"; a day outside 1 to kDays would read outside the
// table. The tile's item keeps the same type and amount that the texts were made from, so what is
// shown and what is stored agree.
DailyBonusItem* BuildDayTile(Transform* panel, int day, glm::vec2 position) {
    const DayOffer& offer = kWeek[static_cast<size_t>(day - 1)];
    RectTransform* tile = WindowKit::Icon(panel, "Day" + std::to_string(day), "Rewards/tile", position, kTileSize);
    WindowKit::Label(tile, "Day", "DAY " + std::to_string(day), {0.f, 58.f}, {120.f, 34.f}, 24);
    RectTransform* picture = WindowKit::Icon(tile, "Picture", ArtOf(PictureOf(offer.type)), {0.f, 4.f}, {78.f, 78.f});
    WindowKit::Label(tile, "Amount", AmountText(offer), {0.f, -58.f}, {124.f, 40.f}, 26);
    RectTransform* tick = WindowKit::Icon(tile, "Checked", "Windows/check", {32.f, -8.f}, {56.f, 56.f});
    // The tick starts hidden; the item receives it as goChecked and decides when it is seen.
    tick->gameObject()->SetActive(false);
    auto* item = tile->gameObject()->AddComponent<DailyBonusItem>();
    item->day = day;
    item->itemType = offer.type;
    item->reward = offer.reward;
    item->goChecked = tick->gameObject();
    item->image = picture->gameObject();
    return item;
}

// Where the flying gems or hearts land: the scene's counter at `counter` under the canvas, else the
// top corner on that side.
Transform* LandingPlace(Transform* canvas, std::string_view counter, bool left) {
    // The counter must already be on the canvas to be found; otherwise each call adds an empty
    // widget with no picture, used only as a position. For the life side that is anchor {0, 1}
    // with offset {90, -60}: 90 units in from the left edge and 60 below the top.
    if (Transform* shown = canvas->Find(counter)) return shown;
    return WidgetBuilder::Widget(canvas, std::string(counter) + "Landing", {left ? 0.f : 1.f, 1.f},
                                 {left ? 90.f : -90.f, -60.f}, {80.f, 80.f});
}

// The mascot's two animations: a little toss as it rises, and a flap while it hovers.
void AddMascotAnimations(engine::Armature& armature, Transform* body) {
    // The wave is half a sine: 0 at the start, 1 at 0.175 seconds and 0 again at 0.35. At its peak
    // the body is 1.12 wide, 0.9 high and tilted by 8 degrees, and it ends in the pose it began
    // with. The function keeps a plain pointer to the body, so the body must live as long as the
    // armature.
    armature.AddAnimation("rengqiu", 0.35f).sample = [body](float time) {
        const float wave = std::sin(time / 0.35f * std::numbers::pi_v<float>);
        body->SetLocalScale({1.f + 0.12f * wave, 1.f - 0.1f * wave, 1.f});
        body->SetLocalEulerAngles({0.f, 0.f, 8.f * wave});
    };
    // Here the wave is a full sine: height 1.05 and 4 degrees at 0.2 seconds, 0.95 and -4 degrees
    // at 0.6. It is back at rest at 0.8, so one round joins the next without a jump.
    armature.AddAnimation("feixing", 0.8f, 0).sample = [body](float time) {
        const float wave = std::sin(time / 0.8f * 2.f * std::numbers::pi_v<float>);
        body->SetLocalScale({1.f, 1.f + 0.05f * wave, 1.f});
        body->SetLocalEulerAngles({0.f, 0.f, 4.f * wave});
    };
}

}  // namespace

GameObject* Windows::BuildDailyBonusWindow(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuDailyBonus");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {640.f, 780.f});
    WindowKit::Title(panel, "DAILY BONUS");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    WindowKit::Label(panel, "Text", "A gift for every day you play!", {0.f, 250.f}, {560.f, 50.f}, 30);
    auto* daily = window->gameObject()->AddComponent<DailyBonusController>();
    for (int day = 1; day <= DailyBonusController::kDays; ++day) {
        // Four tiles go on the upper row and three on the lower, both centred: days 1 to 4 run
        // from -225 to 225, days 5 to 7 from -150 to 150. Steps of 150 leave 20 units between
        // tiles 130 wide, and the rows, 190 apart, leave the same gap between tiles 170 high.
        // Another number of days needs new positions.
        const bool topRow = day <= 4;
        const float x = topRow ? -225.f + 150.f * static_cast<float>(day - 1) : -150.f + 150.f * static_cast<float>(day - 5);
        daily->dailyBonusItems.emplace_back(BuildDayTile(panel, day, {x, topRow ? 120.f : -70.f}));
    }
    // No callback is given here; the button is passed to the controller as btnCollect instead.
    engine::Button* collect = WindowKit::Button(panel, "Collect", "Windows/button_green", "COLLECT", {0.f, -270.f},
                                                nullptr, {300.f, 100.f});
    daily->btnCollect = collect;
    // The time text is the button's own caption, found by its child name "Text", so "COLLECT" and
    // a waiting time share one label and replace each other.
    daily->txtTime = collect->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    // The order matters to whoever picks by index: the gem is 0 and the heart is 1.
    daily->bonusObjects = {&kFlyingGem, &kFlyingHeart};
    daily->coinTarget = LandingPlace(canvas, "Header/Gems", false);
    daily->lifeTarget = LandingPlace(canvas, "Header/Lifes", true);
    return window->gameObject();
}

GameObject* Windows::BuildStorageWindow(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "StorageWin");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 660.f});
    WindowKit::Title(panel, "STAR CHEST");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    WindowKit::Icon(panel, "Picture", "Windows/chest", {0.f, 120.f}, {200.f, 200.f});
    WindowKit::Label(panel, "Text", "Win " + std::to_string(StorageManger::TargetCount()) + " stars to open it!",
                     {0.f, -10.f}, {520.f, 50.f}, 30);
    RectTransform* bar = WidgetBuilder::Widget(panel, "Progress", kCentre, {0.f, -80.f}, {440.f, 48.f});
    WidgetBuilder::AddImage(bar, "", engine::Color::FromBytes(92, 56, 140));
    // The bar only shows: none of its pictures takes a touch, so no drag moves it.
    RectTransform* fill = WidgetBuilder::Widget(bar, "Fill", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // With both anchors on the left edge and no size, the fill starts as an empty strip as high as
    // the bar. The pivot on the left lets it widen to the right only.
    fill->SetAnchorMax({0.f, 1.f});
    fill->SetPivot({0.f, 0.5f});
    WidgetBuilder::AddImage(fill, "", engine::Color::FromBytes(255, 200, 60));
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    engine::Text* progress = WindowKit::Label(bar, "Count", "0/40", {0.f, 0.f}, {300.f, 44.f}, 30, engine::Color::white());
    engine::Button* open =
        WindowKit::Button(panel, "Open", "Windows/button_orange", "OPEN", {0.f, -200.f}, nullptr, {300.f, 100.f});
    WindowKit::Icon(open->transform(), "Image", "Windows/chest", {-110.f, 0.f}, {60.f, 60.f})->gameObject()->SetActive(false);
    auto* chest = window->gameObject()->AddComponent<StoragePanel>();
    chest->slider = slider;
    chest->txtProgress = progress;
    chest->btnOpen = open;
    // As with the daily bonus, the caption is reached through the button's child "Text", so the
    // chest can rewrite the word on the button.
    chest->txtOpen = open->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    return window->gameObject();
}

GameObject* Windows::BuildRewardPanel(Transform* canvas) {
    RectTransform* window = WindowKit::Window(canvas, "RewardWin");
    // The button sits on the window itself, so a tap anywhere on its picture counts, as the hint
    // at the top promises. For that the picture has to accept touches.
    window->GetComponent<engine::Image>()->SetRaycastTarget(true);
    window->gameObject()->AddComponent<engine::Button>();
    RectTransform* glow = WindowKit::Icon(window, "Glow", "Rewards/glow", {0.f, 60.f}, {560.f, 560.f});
    glow->gameObject()->SetActive(false);
    // The mascot has two layers. The outer object is handed over as the dragon, while the armature
    // bends and tilts only the inner body, so moving the outer one doesn't disturb the pose.
    RectTransform* mascot = WidgetBuilder::Widget(window, "Dragon", kCentre, {0.f, -330.f}, {240.f, 240.f});
    RectTransform* body = WindowKit::Icon(mascot, "Armature", "Rewards/mascot", {0.f, 0.f}, {240.f, 240.f});
    auto* armature = body->gameObject()->AddComponent<engine::Armature>();
    AddMascotAnimations(*armature, body);
    auto* panel = window->gameObject()->AddComponent<RewardPanel>();
    // One hidden icon per reward kind, all at the same spot. They are added in the order of
    // kRewardArt, so the index in itemList equals the number of the kind; sorting or skipping
    // entries would show the wrong reward.
    for (size_t kind = 0; kind < kRewardArt.size(); ++kind) {
        RectTransform* icon = WindowKit::Icon(window, "Item" + std::to_string(kind), kRewardArt[kind], {0.f, 0.f},
                                              {200.f, 200.f});
        WindowKit::Label(icon, "Text", "+0", {0.f, -150.f}, {300.f, 80.f}, 60, engine::Color::white());
        icon->gameObject()->SetActive(false);
        panel->itemList.emplace_back(icon->gameObject());
    }
    WindowKit::Label(window, "Hint", "Tap to go on", {0.f, 440.f}, {500.f, 50.f}, 30, engine::Color::white());
    panel->dragon = mascot->gameObject();
    panel->dragonArmatureComp = armature;
    panel->win = glow->gameObject();
    return window->gameObject();
}

void Windows::BuildStarAnimation(Transform* canvas) {
    // Below the map's top bar on the right, where two stars in flight meet on a 720 pixel wide screen.
    RectTransform* counter = WidgetBuilder::Widget(canvas, "StarChest", {1.f, 1.f}, {-125.f, -180.f}, {200.f, 70.f});
    WidgetBuilder::AddImage(counter, "", engine::Color::FromBytes(70, 36, 120, 200));
    WindowKit::Icon(counter, "Star", "Decorations/star", {-64.f, 0.f}, {64.f, 64.f});
    engine::Text* count = WindowKit::Label(counter, "Text", "0/40", {26.f, 0.f}, {130.f, 60.f}, 34, engine::Color::white());
    auto* chest = counter->gameObject()->AddComponent<StorageManger>();
    chest->txtStar = count;
    // Needs txtStar, set just before, and replaces the placeholder text so that the counter is
    // right from the first frame.
    chest->UpdateStarText();
    RectTransform* stage = WidgetBuilder::Widget(canvas, "StarAnimation", kCentre, {0.f, 0.f}, {0.f, 0.f});
    GameObject* object = stage->gameObject();
    // The stage is switched off while the component is added and its fields are filled. It becomes
    // active only with both the star template and the target in place, so nothing it does on
    // waking meets an empty field.
    object->SetActive(false);
    auto* stars = object->AddComponent<StarAnimation>();
    stars->starObj = &kFlyingStar;
    stars->target = counter;
    object->SetActive(true);
}
