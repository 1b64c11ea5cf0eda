// The rating window of the map: a picture of five stars, a short line, the rate button and the close.
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/ButtonSound.h"
#include "meta/RateManager.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

// Builds the rating window on the canvas and puts a RateManager on the window's own object, so
// that the close button and the rate button both call that one component. Each of the two also
// gets the button sound as a further listener, and the window's object goes back to the caller.
GameObject* Windows::BuildMenuRate(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuRate");
    auto* rate = window->gameObject()->AddComponent<RateManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 640.f});
    WindowKit::Title(panel, "RATE US");
    WindowKit::CloseButton(panel, Call(rate, &RateManager::OnColseWindow))
        ->onClick.AddListener(&ButtonSound::PlaySoundButton);
    WindowKit::Icon(panel, "Picture", "Windows/rate", {0.f, 110.f}, {250.f, 244.f});
    WindowKit::Label(panel, "Text", "Enjoying the game?\nRate it in the store!", {0.f, -70.f}, {540.f, 120.f},
                     36);
    // The button's own caption stays empty because the star and the word are laid over it as
    // separate children, the star left of the middle at -85 and the word right of it at 30.
    engine::Button* button = WindowKit::Button(panel, "Rate", "Windows/button_green", "", {0.f, -215.f},
                                               Call(rate, &RateManager::OnClickRate), {300.f, 110.f});
    button->onClick.AddListener(&ButtonSound::PlaySoundButton);
    WindowKit::Icon(button->transform(), "Star", "Decorations/star", {-85.f, 4.f}, {70.f, 70.f});
    WindowKit::Label(button->transform(), "Text", "RATE", {30.f, 4.f}, {170.f, 80.f}, 44,
                     engine::Color::white());
    return window->gameObject();
}
