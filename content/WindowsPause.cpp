// The pause window with its leave-level confirmation, the settings window and the tutorial picture
// window.
#include "content/GuidanceTemplates.h"
#include "content/WidgetBuilder.h"
#include "content/WindowKit.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/AnimationManager.h"
#include "meta/MenuPause.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

using Switch = void (AnimationManager::*)(GameObject*);

// A sound or music switch: its picture, the "On" badge shown while it is on (the "OFF" badge under
// it shows otherwise) and the invisible marker "Off" that the press flips before the switch follows it.
void AudioSwitch(RectTransform* panel, AnimationManager* manager, const char* name, const char* art,
                 const char* caption, float y, bool on, Switch follow) {
    RectTransform* row = WidgetBuilder::Widget(panel, name, {0.5f, 0.5f}, {0.f, y}, {480.f, 110.f});
    WindowKit::Label(row, "Caption", caption, {-110.f, 0.f}, {240.f, 80.f}, 40);
    // Made without a listener, since the one added below needs the marker, which is itself a child
    // of this button.
    engine::Button* button = WindowKit::Button(row, "Switch", art, "", {130.f, 0.f}, nullptr, {100.f, 100.f});
    RectTransform* offBadge = WidgetBuilder::Widget(button->transform(), "OffBadge", {0.5f, 0.5f}, {0.f, -56.f}, {90.f, 40.f});
    WidgetBuilder::AddImage(offBadge, "", engine::Color::FromBytes(120, 110, 130));
    WindowKit::Label(offBadge, "Text", "OFF", {0.f, 0.f}, {90.f, 40.f}, 26, engine::Color::white());
    // Same place and size as "OffBadge" but a later sibling, so it covers that badge while active.
    // Hiding "On" is enough to show "OFF".
    RectTransform* onBadge = WidgetBuilder::Widget(button->transform(), "On", {0.5f, 0.5f}, {0.f, -56.f}, {90.f, 40.f});
    WidgetBuilder::AddImage(onBadge, "", engine::Color::FromBytes(60, 180, 60));
    WindowKit::Label(onBadge, "Text", "ON", {0.f, 0.f}, {90.f, 40.f}, 26, engine::Color::white());
    // Carries no image, so its active flag is pure state.
    GameObject* off = GameObject::Create("Off", button->transform());
    off->AddComponent<RectTransform>();
    // Despite its name, the marker is active while the switch is on. Starting from on, a press
    // makes it inactive and then passes it to `follow`; the next press makes it active again.
    off->SetActive(on);
    // Sets the first look only; the listener below flips the marker and leaves this badge to
    // others.
    onBadge->gameObject()->SetActive(on);
    // Held as Ref rather than as plain pointers, because the listener may run after one of the
    // objects is gone.
    const engine::Ref<AnimationManager> target = manager;
    const engine::Ref<GameObject> marker = off;
    button->onClick.AddListener([target, marker, follow] {
        if (!target || !marker) return;
        // The flip must come before the call, as `follow` receives the marker already in its new
        // state.
        marker->SetActive(!marker->activeSelf());
        ((*target).*follow)(marker.Get());
    });
}

}  // namespace

GameObject* Windows::BuildMenuPause(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuPause");
    // WindowWithManager has just added this component, so the lookup finds it.
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 640.f});
    WindowKit::Title(panel, "PAUSED");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    WindowKit::Button(panel, "Resume", "Windows/button_green", "RESUME", {0.f, 130.f},
                      Call(manager, &AnimationManager::CloseMenu), {320.f, 110.f});
    // With nothing stored the default 1 means on; only a stored 0 starts the switch as off. The
    // setting is read once, when the window is built.
    AudioSwitch(panel, manager, "SoundSwitch", "Windows/sound", "Sound", -20.f, engine::Prefs::GetInt("Sound", 1) != 0,
                &AnimationManager::SoundOff);
    // Gets no click listener here; the button is handed to MenuPause through `btnExit` instead.
    engine::Button* exit = WindowKit::Button(panel, "Exit", "Windows/button_orange", "EXIT LEVEL", {0.f, -190.f},
                                             nullptr, {320.f, 110.f});
    auto* pause = window->gameObject()->AddComponent<MenuPause>();
    pause->btnExit = exit;
    return window->gameObject();
}

GameObject* Windows::BuildMenuQuit(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuQuit");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 560.f});
    WindowKit::Title(panel, "LEAVE LEVEL?");
    WindowKit::Icon(panel, "Heart", "Windows/heart_broken", {0.f, 120.f}, {130.f, 130.f});
    WindowKit::Label(panel, "Text", "You will lose a life.", {0.f, 10.f}, {520.f, 70.f}, 40);
    // The two buttons span -260 to -20 and 20 to 260, which leaves 40 units between them. The
    // window has no close button, so its own ways out are these two.
    WindowKit::Button(panel, "Leave", "Windows/button_orange", "LEAVE", {-140.f, -150.f},
                      Call(manager, &AnimationManager::LoseLifeAndGoMap), {240.f, 100.f});
    // Closes just this window through its own AnimationManager, without the loss of a life.
    WindowKit::Button(panel, "Stay", "Windows/button_green", "STAY", {140.f, -150.f},
                      Call(manager, &AnimationManager::CloseMenu), {240.f, 100.f});
    return window->gameObject();
}

GameObject* Windows::BuildSettings(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "MenuSettings");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window, {600.f, 560.f});
    WindowKit::Title(panel, "SETTINGS");
    WindowKit::CloseButton(panel, Call(manager, &AnimationManager::CloseMenu));
    // Stacked with the music switch at 90 and -90; rows 110 high leave 70 units between them.
    AudioSwitch(panel, manager, "SoundSwitch", "Windows/sound", "Sound", 90.f, engine::Prefs::GetInt("Sound", 1) != 0,
                &AnimationManager::SoundOff);
    // Music is stored as a float, unlike the sound's integer: anything above 0 counts as on, and
    // with nothing stored the default 1 does too.
    AudioSwitch(panel, manager, "MusicSwitch", "Windows/music", "Music", -90.f,
                engine::Prefs::GetFloat("Music", 1.f) > 0.f, &AnimationManager::MusicOff);
    return window->gameObject();
}

// The guidance fills the picture and its caption.
GameObject* Windows::BuildTutorial(Transform* canvas) {
    RectTransform* window = WindowWithManager(canvas, "Tutorial");
    auto* manager = window->GetComponent<AnimationManager>();
    RectTransform* panel = WindowKit::Panel(window);
    WindowKit::Title(panel, "HOW TO PLAY");
    // This picture and the empty label below are starting content, found later by their names.
    WindowKit::Icon(panel, "Picture", "Balls/blue", {0.f, 110.f}, {300.f, 300.f});
    WindowKit::Label(panel, "Label", "", {0.f, -130.f}, {520.f, 140.f}, 36);
    WindowKit::Button(panel, "Ok", "Windows/button_green", "OK", {0.f, -290.f},
                      Call(manager, &AnimationManager::CloseMenu));
    // Has to follow the widgets above, since it works on the children the window has by then.
    GuidanceTemplates::FillTutorial(*window->gameObject());
    return window->gameObject();
}
