/*
 * Assembles the window sets of the play scene and the map scene and hands each window to the
 * scene's MenuManager. Each of the two entry points makes sure of the loading screen, builds its
 * windows under the given canvas, then adds the manager to that canvas and fills its fields. The
 * loading screen lives on a canvas of its own, outside the given one. The helpers for settings,
 * managed windows and boost buttons serve the individual window builders.
 */
#include "content/Windows.h"

#include "content/GameSortingLayers.h"
#include "content/GuidanceTemplates.h"
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/LevelEditorBase.h"
#include "meta/AnimationManager.h"
#include "meta/Boost.h"
#include "meta/MenuManager.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Sorting order inside the interface layer; it has to stay above the orders of the other canvases
// there for the loading screen to cover them.
constexpr int kLoadingOrder = 50;

}  // namespace

MenuManager* Windows::BuildPlayWindows(Transform* canvas) {
    BuildLoadingCanvas();
    // The order of these calls is the order of the siblings, so a later window draws over an
    // earlier one: the settings over the pause window, and the two shops over the rest. Moving a
    // call changes what covers what.
    GameObject* banner = BuildPrePlayBanner(canvas);
    GameObject* gameOver = BuildMenuGameOver(canvas);
    GameObject* menuPlay = BuildMenuPlay(canvas);
    GameObject* offer = BuildPreFailedBanner(canvas);
    GameObject* cleared = BuildPreWinBanner(canvas);
    GameObject* win = BuildMenuComplete(canvas);
    GameObject* quit = BuildMenuQuit(canvas);
    GameObject* pause = BuildMenuPause(canvas);
    GameObject* settings = BuildSettings(canvas);
    GameObject* tutorial = BuildTutorial(canvas);
    GameObject* lifeShop = BuildLifeShop(canvas);
    GameObject* boostShop = BuildBoostShop(canvas);

    // The manager is added once the windows exist, and its fields are filled right after. A new
    // window needs both a build call above and an assignment below.
    MenuManager* manager = AddManager(canvas);
    manager->PrePlayBanner = banner;
    manager->MenuFailed = gameOver;
    manager->MenuPlay = menuPlay;
    manager->PreFailedBanner = offer;
    manager->PreWinBanner = cleared;
    manager->MenuWin = win;
    manager->MenuPause = pause;
    manager->MenuQuit = quit;
    manager->MenuSettings = settings;
    manager->MenuTutorial = tutorial;
    manager->MenuLifeShop = lifeShop;
    manager->MenuBoostShop = boostShop;
    return manager;
}

MenuManager* Windows::BuildMapWindows(Transform* canvas) {
    BuildLoadingCanvas();
    BuildStarAnimation(canvas);
    GuidanceTemplates::BuildMenuCanvas();
    GameObject* menuPlay = BuildMenuPlay(canvas);
    GameObject* daily = BuildDailyBonusWindow(canvas);
    GameObject* storage = BuildStorageWindow(canvas);
    GameObject* reward = BuildRewardPanel(canvas);
    GameObject* ads = BuildMenuAds(canvas);
    GameObject* rate = BuildMenuRate(canvas);
    GameObject* congratulations = BuildLaterWindow(canvas, "CongratulationsMenu", "WELL DONE!", "Decorations/star",
                                                   "You have played every level. More are coming!");
    GameObject* settings = BuildSettings(canvas);
    GameObject* lifeShop = BuildLifeShop(canvas);
    GameObject* boostShop = BuildBoostShop(canvas);

    // Fills a different set of fields than the play scene does; those without a window on the map
    // are left as the manager made them.
    MenuManager* manager = AddManager(canvas);
    manager->MenuPlay = menuPlay;
    manager->MenuDailyBonus = daily;
    manager->StorageWin = storage;
    manager->RewardWin = reward;
    manager->MenuAds = ads;
    manager->MenuRate = rate;
    manager->CongratulationsMenu = congratulations;
    manager->MenuSettings = settings;
    manager->MenuLifeShop = lifeShop;
    manager->MenuBoostShop = boostShop;
    return manager;
}

LevelEditorSettings Windows::Settings() {
    // Returned by value, so the caller holds a snapshot that does not follow later changes to the
    // live object.
    if (LevelEditorBase::THIS) return *LevelEditorBase::THIS;
    LevelEditorSettings settings;
    settings.LoadFromAsset();
    return settings;
}

MenuManager* Windows::AddManager(Transform* canvas) {
    return canvas->gameObject()->AddComponent<MenuManager>();
}

// The loading screen covers everything until the next scene replaces this one.
void Windows::BuildLoadingCanvas() {
    // Keeps a second call from making a duplicate. The root itself stays active and only its child
    // "Loading" is hidden.
    if (GameObject::Find("CanvasLoading")) return;
    GameObject* root = GameObject::Create("CanvasLoading");
    auto* area = root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameSortingLayers::kUi);
    canvas->SetSortingOrder(kLoadingOrder);
    RectTransform* screen = WindowKit::Window(area, "Loading");
    // Recolors the dimming image that Window adds by default into the screen's background. Passing
    // `dim` false above would leave no image to fetch here.
    screen->GetComponent<engine::Image>()->SetColor(engine::Color::FromBytes(96, 48, 160));
    WindowKit::Icon(screen, "Bubble", "Balls/blue", {0.f, 90.f}, {140.f, 140.f});
    WindowKit::Label(screen, "Text", "Loading...", {0.f, -60.f}, {600.f, 100.f}, 56, engine::Color::white());
}

RectTransform* Windows::WindowWithManager(Transform* canvas, std::string_view name, bool dim) {
    RectTransform* window = WindowKit::Window(canvas, name, dim);
    // Added before any content, so that the builders can fetch it straight away and bind their
    // buttons to its methods.
    window->gameObject()->AddComponent<AnimationManager>();
    return window;
}

GameObject* Windows::BoostButton(Transform* parent, std::string_view name, BoostType type, glm::vec2 position,
                                 float size) {
    // Indexed by the value of BoostType without a check, so the entries must stay in the order of
    // the enum, and a new type needs its picture here.
    static constexpr const char* kArt[] = {"Boosts/switch", "Boosts/color", "Boosts/aim",   "Boosts/moves",
                                           "Boosts/grow",   "Boosts/lightning", "Boosts/magic", "Boosts/fire"};
    // Everything scales with `size`: 130 gives a badge of 54.6, a corner at (46.8, -46.8) and a
    // count in font size 33 after the cast.
    const float badge = size * 0.42f;
    const glm::vec2 corner{size * 0.36f, -size * 0.36f};
    engine::Button* button =
        WindowKit::Button(parent, name, "Windows/slot", "", position, nullptr, {size, size});
    GameObject* object = button->gameObject();
    // Kept inactive until the children exist and Boost knows its type, so that the activation at
    // the end finds a complete button.
    object->SetActive(false);
    WindowKit::Icon(object->transform(), "Icon", kArt[static_cast<size_t>(type)], {0.f, 4.f}, glm::vec2(size * 0.72f));
    RectTransform* info = WidgetBuilder::Widget(object->transform(), "Info", {0.5f, 0.5f}, {0.f, 0.f}, {size, size});
    RectTransform* num = WindowKit::Icon(info, "Num", "Windows/badge", corner, glm::vec2(badge));
    WindowKit::Label(num, "Text", "0", {0.f, 2.f}, glm::vec2(badge), static_cast<int>(badge * 0.62f),
                     engine::Color::white());
    // The count, plus, unchecked mark and tick all share one corner. The count and the tick start
    // hidden, the plus and the unchecked mark visible.
    num->gameObject()->SetActive(false);
    WindowKit::Icon(info, "Add", "Windows/plus", corner, glm::vec2(badge));
    WindowKit::Icon(info, "NotCheck", "Windows/unchecked", corner, glm::vec2(badge));
    RectTransform* lock = WindowKit::Icon(object->transform(), "Locked", "Windows/lock", {0.f, 0.f}, glm::vec2(size * 0.6f));
    lock->gameObject()->SetActive(false);
    WindowKit::Icon(object->transform(), "Check", "Windows/check", corner, glm::vec2(badge))->gameObject()->SetActive(false);
    auto* boost = object->AddComponent<Boost>();
    boost->boostType = type;
    // Connected only now because Boost did not exist when the button was made, hence the nullptr
    // above. The listener does nothing once the component is gone.
    button->onClick.AddListener(Call(boost, &Boost::OnClickBoost));
    object->SetActive(true);
    return object;
}
