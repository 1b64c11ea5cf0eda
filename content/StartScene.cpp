/*
 * Registers and builds the title scene. Build creates the camera, background and music first, then
 * the script objects, the canvas with its widgets and the event system. A press on the play button
 * travels from the Button's onClick to PlayButton::OnClickPlay, and that component holds the
 * hidden loading screen through its `loading` field.
 */
#include "content/StartScene.h"

#include "content/GameSortingLayers.h"
#include "content/SceneParts.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/Init.h"
#include "meta/InitScript.h"
#include "meta/PlayButton.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// The screen that covers the title while the next scene loads.
GameObject* LoadingScreen(RectTransform* canvas) {
    RectTransform* screen = WidgetBuilder::Widget(canvas, "Loading", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // Widget sets both anchors to one point, here (0, 0). Moving the upper one to (1, 1) ties the
    // screen to all four edges of the canvas, and the zero size delta then adds nothing to that
    // span, so it fits any canvas size.
    screen->SetAnchorMax({1.f, 1.f});
    screen->SetSizeDelta({0.f, 0.f});
    // AddImage turns raycasts off. They are turned on again so that the cover itself takes the
    // pointer while it is shown, instead of letting presses through to the play button.
    WidgetBuilder::AddImage(screen, "Title/loading")->SetRaycastTarget(true);
    WidgetBuilder::AddText(WidgetBuilder::Widget(screen, "Text", {0.5f, 0.5f}, {0.f, -110.f}, {600.f, 90.f}),
                           "Loading...", 56);
    // Hidden until needed; the returned object is the handle for showing it.
    screen->gameObject()->SetActive(false);
    return screen->gameObject();
}

void BuildTitle(RectTransform* canvas) {
    RectTransform* window = WidgetBuilder::Widget(canvas, "PlayMain", {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 1280.f});
    WidgetBuilder::AddImage(WidgetBuilder::Widget(window, "Logo", {0.5f, 0.5f}, {0.f, 260.f}, {600.f, 360.f}),
                            "Title/logo");
    // Overlaps the logo on purpose of its offsets: its position is only 40 below the logo's (220
    // against 260), while the logo is 360 tall.
    WidgetBuilder::AddText(WidgetBuilder::Widget(window, "Title", {0.5f, 0.5f}, {0.f, 220.f}, {520.f, 140.f}),
                           "Bubbles", 112, engine::Color::FromBytes(255, 190, 40));

    RectTransform* play = WidgetBuilder::Widget(window, "PlayButton", {0.5f, 0.5f}, {0.f, -220.f}, {360.f, 130.f});
    // Only the button's picture takes the pointer. The label below keeps raycasts off, so it
    // cannot catch a press meant for the button.
    WidgetBuilder::AddImage(play, "Title/button")->SetRaycastTarget(true);
    WidgetBuilder::AddText(WidgetBuilder::Widget(play, "Text", {0.5f, 0.5f}, {0.f, 4.f}, {320.f, 110.f}), "Play", 64);
    auto* button = play->gameObject()->AddComponent<engine::Button>();
    auto* starter = play->gameObject()->AddComponent<PlayButton>();
    // Made after the window, so the loading screen is the later child of the canvas.
    starter->loading = LoadingScreen(canvas);
    // The listener keeps a Ref and checks it at each click, so a click does nothing once the
    // PlayButton is gone.
    button->onClick.AddListener([target = engine::Ref<PlayButton>(starter)] {
        if (PlayButton* playButton = target.Get()) playButton->OnClickPlay();
    });
}

}  // namespace

void StartScene::Register() {
    engine::SceneManager::RegisterScene(kName, Build);
}

void StartScene::Build() {
    SceneParts::MainCamera(engine::Color::FromBytes(59, 123, 216));
    SceneParts::Background();
    SceneParts::Music();
    // The store sets the music's volume from the player's switch.
    GameObject::Create("InitScript")->AddComponent<InitScript>();

    GameObject::Create("Loader")->AddComponent<Init>();
    BuildTitle(SceneParts::InterfaceCanvas("Canvas"));
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}
