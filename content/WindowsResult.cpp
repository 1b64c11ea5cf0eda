// The windows that end a level in the play scene: the win window and its banner, the out-of-moves
// offer and the game-over ribbon.
#include <string>

#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/LevelEditorSettings.h"
#include "meta/AnimationManager.h"
#include "meta/MenuComplete.h"
#include "meta/PreFailedBanner.h"
#include "meta/PreWinBanner.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Each builder here creates a named window under the canvas, lays out its widgets, and returns the
// window's object. Where a window has behaviour of its own, its component is added to that same
// object and then given pointers to the widgets it works with. Buttons are wired while they are
// made, either to that component or to the window's AnimationManager, so the target of a callback
// has to exist before its button does. Texts that depend on the level settings are composed once,
// during the build.
const engine::Color kGold = engine::Color::FromBytes(255, 214, 64);

// A gem with an amount beside it.
RectTransform* GemAmount(Transform* parent, const char* name, const std::string& amount, glm::vec2 at, int size) {
    // Gem and amount are placed from the middle of the row, at -60 and 40, so the pair stays
    // together wherever the row goes. The amount is printed as given: a caller that wants a sign
    // passes it, as in "+0", while a price comes without one.
    RectTransform* row = WidgetBuilder::Widget(parent, name, {0.5f, 0.5f}, at, {240.f, 80.f});
    WindowKit::Icon(row, "Gem", "Windows/gem", {-60.f, 0.f}, {70.f, 70.f});
    WindowKit::Label(row, "Text", amount, {40.f, 0.f}, {140.f, 80.f}, size);
    return row;
}

}  // namespace

GameObject* Windows::BuildMenuComplete(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuComplete");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window);
    WindowKit::Title(panel, "WELL DONE!");
    const std::array<engine::Ref<GameObject>, 3> stars = StarRow(panel, 220.f);
    WindowKit::Label(panel, "ScoreTitle", "SCORE", {0.f, 90.f}, {400.f, 50.f}, 32);
    engine::Text* score = WindowKit::Label(panel, "Score", "0", {0.f, 30.f}, {400.f, 80.f}, 64, kGold);
    WindowKit::Label(panel, "RewardTitle", "REWARD", {0.f, -60.f}, {400.f, 50.f}, 32);
    GemAmount(panel, "CoinReward", "+0", {0.f, -125.f}, 52);
    // The component is added before the NEXT button because the button's callback needs its
    // address. The stars and the score text already exist by then and are handed over at once.
    auto* win = window->gameObject()->AddComponent<MenuComplete>();
    win->stars = stars;
    win->score = score;
    engine::Button* next = WindowKit::Button(panel, "Next", "Windows/button_green", "NEXT", {0.f, -290.f},
                                             Call(win, &MenuComplete::OnClickNext), {300.f, 110.f});
    // One press therefore reaches two objects: MenuComplete through the callback given above, and
    // the window's AnimationManager through this listener.
    next->onClick.AddListener(Call(manager, &AnimationManager::Next));
    return window->gameObject();
}

GameObject* Windows::BuildPreWinBanner(Transform* canvas) {
    // This window is made without WindowWithManager, and the picture is itself the button: a tap
    // on the banner calls Stop on its own component, not on an AnimationManager.
    RectTransform* window = WindowKit::Window(canvas, "PreWinBanner", false);
    auto* banner = window->gameObject()->AddComponent<PreWinBanner>();
    WindowKit::Button(window, "Image", "Field/notice_cleared", "Level cleared!", {0.f, 80.f},
                      Call(banner, &PreWinBanner::Stop), {560.f, 150.f});
    return window->gameObject();
}

GameObject* Windows::BuildPreFailedBanner(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "PreFailedBanner");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 700.f});
    WindowKit::Title(panel, "OUT OF MOVES");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    // The settings are read once, here. Both the moves line and the price become plain text, so a
    // window that is already built doesn't follow a later change; with ExtraFailedMoves at 5 the
    // line would read "+5 moves".
    const LevelEditorSettings settings = Settings();
    WindowKit::Label(panel, "Text", "Keep playing?", {0.f, 200.f}, {520.f, 70.f}, 44);
    WindowKit::Label(panel, "FailedExtraMoves", "+" + std::to_string(settings.ExtraFailedMoves) + " moves",
                     {0.f, 120.f}, {520.f, 70.f}, 48, kGold);

    auto* offer = window->gameObject()->AddComponent<PreFailedBanner>();
    const std::string price = std::to_string(settings.FailedCost);
    // With the video offer: watch for 3 moves, or pay gems for the full continue.
    RectTransform* withVideo = WidgetBuilder::Widget(panel, "Button1", {0.5f, 0.5f}, {0.f, -90.f}, {560.f, 300.f});
    // The button has no caption of its own; the video picture, the plus and the number are
    // children spread over it at -80, 0 and 60. The "3" is fixed text, unlike the moves line
    // above, which comes from the settings.
    engine::Button* watch = WindowKit::Button(withVideo, "Watch", "Windows/button_blue", "", {0.f, 70.f},
                                              Call(offer, &PreFailedBanner::OnWatchClick));
    RectTransform* video = WindowKit::Icon(watch->transform(), "Video", "Windows/video", {-80.f, 4.f}, {70.f, 70.f});
    RectTransform* plus = WindowKit::Icon(watch->transform(), "Plus", "Windows/plus", {0.f, 4.f}, {54.f, 54.f});
    WindowKit::Label(watch->transform(), "Text", "3", {60.f, 4.f}, {80.f, 70.f}, 48, engine::Color::white());
    // This button and the one in the other layout call the same Play on the manager, so paying
    // with gems takes one path whichever layout is shown.
    WindowKit::Button(withVideo, "Continue", "Windows/button_green", "", {0.f, -70.f},
                      Call(manager, &AnimationManager::Play));
    // The button is looked up by the name it was given just above, so the two strings must change
    // together.
    GemAmount(withVideo->transform()->Find("Continue"), "Price", price, {0.f, 4.f}, 44);
    // Without it: the gem continue alone.
    RectTransform* gemsOnly = WidgetBuilder::Widget(panel, "Button2", {0.5f, 0.5f}, {0.f, -90.f}, {560.f, 300.f});
    engine::Button* gems = WindowKit::Button(gemsOnly, "Continue", "Windows/button_green", "", {0.f, 0.f},
                                             Call(manager, &AnimationManager::Play));
    GemAmount(gems->transform(), "Price", price, {0.f, 4.f}, 44);
    // Both layouts have the same place and size, so only one may be active at a time. The window
    // starts with the video layout, and the component receives both objects to switch between
    // them.
    gemsOnly->gameObject()->SetActive(false);

    // The component was added early so that the watch button could call it; its fields can only be
    // filled now that the widgets exist. It gets the Image components of the video and the plus,
    // not their objects.
    offer->btnWatch = watch;
    offer->img1 = video->GetComponent<engine::Image>();
    offer->img2 = plus->GetComponent<engine::Image>();
    offer->button1 = withVideo->gameObject();
    offer->button2 = gemsOnly->gameObject();
    return window->gameObject();
}

GameObject* Windows::BuildMenuGameOver(Transform* canvas) {
    // The ribbon has no button and this builder adds no component to the window, so whatever moves
    // it on has to come through the manager or from outside.
    RectTransform* window = WindowWithManager(canvas, "MenuGameOver", false);
    RectTransform* ribbon = WidgetBuilder::Widget(window, "Image", {0.5f, 0.5f}, {0.f, 500.f}, {560.f, 150.f});
    WidgetBuilder::AddImage(ribbon, "Field/notice_moves");
    WindowKit::Icon(ribbon, "Heart", "Windows/heart_broken", {-210.f, 0.f}, {90.f, 90.f});
    WindowKit::Label(ribbon, "Text", "Level failed", {40.f, 0.f}, {420.f, 110.f}, 50, engine::Color::white());
    return window->gameObject();
}
