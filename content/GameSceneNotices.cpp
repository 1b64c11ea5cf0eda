// What the play scene shows around the shot: the destroy-area markers and the idle hint's finger, the
// swap button, the target icon, the praise notice, the first-play notice and the chosen boosts' icons.
#include <string>

#include "content/GameScene.h"
#include "content/GameSortingLayers.h"
#include "content/SpriteBuilder.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/BoostNotify.h"
#include "play/ButtonMy.h"
#include "play/Perfect.h"
#include "play/RotMy.h"
#include "play/ShootNotify.h"
#include "play/ShowDestroyArea.h"
#include "play/ShowShit.h"
#include "play/TargetIcon.h"
#include "play/UpAndDown.h"
#include "play/mainscript.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Registered as a template path in BuildAimAids and handed to ShowDestroyArea as its prefab there,
// so both uses must keep the same string.
constexpr const char* kAreaMarker = "Prefabs/DestroyAreaLight";
// Over the bubbles and the ghost, under the aiming dots.
constexpr int kMarkerOrder = 45;
constexpr float kMarkerSpin = 120.f;
// The finger points down at the launcher from above and to its right.
constexpr float kFingerX = 0.55f;
// Added to kCatapultY, as kFingerX is to kCatapultX, so the finger follows when the launcher's
// constants change.
constexpr float kFingerY = 0.95f;
constexpr float kFingerScale = 1.f;
// The finger shares the bubbles' layer with the area markers; 60 against their 45 draws it over
// them.
constexpr int kFingerOrder = 60;
constexpr int kFirstNoticeTextSize = 34;
constexpr int kPraiseTextSize = 56;

// Dresses the root of a marker made from the template; it is passed to the template as a function
// and not called directly here.
void BuildAreaMarker(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Field/area_mark", GameSortingLayers::kBalls, kMarkerOrder);
    root.AddComponent<RotMy>()->speed = kMarkerSpin;
}

// The outer object holds the place, the scale and the on/off state, while the picture and
// UpAndDown sit on the child. Switching the outer object therefore shows or hides both together.
GameObject* BuildFinger() {
    GameObject* finger = GameObject::Create("NotifyFinger");
    finger->transform()->SetPosition({GameScene::kCatapultX + kFingerX, GameScene::kCatapultY + kFingerY, 0.f});
    finger->transform()->SetLocalScale(glm::vec3(kFingerScale));
    GameObject* hand = SpriteBuilder::SpriteChild(*finger, "Hand", "Field/finger", GameSortingLayers::kBalls,
                                                  kFingerOrder);
    hand->AddComponent<UpAndDown>();
    finger->SetActive(false);
    return finger;
}

// An inactive widget with a picture; its behaviours wake when it is first shown.
RectTransform* Picture(engine::Transform* parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                       glm::vec2 size, const char* sprite) {
    // The widget is switched off before it is returned, so components that callers add afterwards
    // can have their fields filled in before they wake.
    RectTransform* widget = WidgetBuilder::Widget(parent, name, anchor, at, size);
    WidgetBuilder::AddImage(widget, sprite);
    widget->gameObject()->SetActive(false);
    return widget;
}

void BuildSwapButton(RectTransform* canvas) {
    RectTransform* widget = WidgetBuilder::Widget(canvas, "ButtonSwitch", {0.f, 0.f}, {70.f, 100.f}, {100.f, 100.f});
    // The picture has to take raycasts, since the button on the same object gets its presses
    // through it.
    WidgetBuilder::AddImage(widget, "Field/swap_button")->SetRaycastTarget(true);
    widget->gameObject()->AddComponent<engine::Button>();
    widget->gameObject()->AddComponent<ButtonMy>();
}

void BuildTargetIcon(RectTransform* canvas) {
    RectTransform* widget =
        Picture(canvas, "TargetIcon", {0.f, 0.f}, {60.f, 220.f}, {64.f, 64.f}, "Field/target_top");
    // The list is set while the widget is still inactive. Activating it is left to the last line,
    // so TargetIcon finds its three pictures when it wakes; this is the one Picture widget here
    // that is shown at once.
    widget->gameObject()->AddComponent<TargetIcon>()->targets = {"Field/target_top", "Field/target_round",
                                                                 "Field/target_pets"};
    widget->gameObject()->SetActive(true);
}

// The praise: one of three ribbons, with the word over it.
GameObject* BuildPerfect(RectTransform* canvas) {
    // It starts with the first ribbon of the list given to Perfect below and stays inactive; the
    // caller passes it on to the controller.
    RectTransform* widget =
        Picture(canvas, "Perfect", {0.5f, 0.5f}, {0.f, 260.f}, {420.f, 140.f}, "Field/perfect_01");
    // The word is a child of the ribbon, so it appears and disappears with it, whichever ribbon is
    // set.
    WidgetBuilder::AddText(WidgetBuilder::Widget(widget, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 110.f}),
                           "Perfect!", kPraiseTextSize);
    widget->gameObject()->AddComponent<Perfect>()->images = {"Field/perfect_01", "Field/perfect_02",
                                                             "Field/perfect_03"};
    return widget->gameObject();
}

void BuildFirstNotice(RectTransform* canvas) {
    // Built with Widget rather than Picture, so this notice is active from the start and ShowShit
    // wakes as soon as it is added.
    RectTransform* widget = WidgetBuilder::Widget(canvas, "ShowShit", {0.5f, 0.5f}, {0.f, -40.f}, {560.f, 120.f});
    WidgetBuilder::AddImage(widget, "Field/notice_first");
    WidgetBuilder::AddText(WidgetBuilder::Widget(widget, "Text", {0.5f, 0.5f}, {36.f, 0.f}, {480.f, 100.f}),
                           "Drag to aim, let go!", kFirstNoticeTextSize);
    widget->gameObject()->AddComponent<ShowShit>();
}

void BuildBoostIcons(RectTransform* canvas) {
    // The holder stays active while its icons are hidden, so BoostNotify can run and be reached
    // before an icon is shown. Its zero size does no harm, as it draws nothing itself.
    GameObject* holder = WidgetBuilder::Widget(canvas, "BoostNotify", {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f})
                             ->gameObject();
    auto* notify = holder->AddComponent<BoostNotify>();
    const glm::vec2 size{120.f, 120.f};
    // The empty offset means zero, so all three icons lie on the same point in the middle of the
    // canvas.
    notify->boostSpriteAim = Picture(holder->transform(), "Aim", {0.5f, 0.5f}, {}, size, "Boosts/aim")->gameObject();
    notify->boostSpriteMoves =
        Picture(holder->transform(), "Moves", {0.5f, 0.5f}, {}, size, "Boosts/moves")->gameObject();
    notify->boostSpriteSwitch =
        Picture(holder->transform(), "Switch", {0.5f, 0.5f}, {}, size, "Boosts/switch")->gameObject();
    // The icons fly up to the bar across the top.
    notify->target = WidgetBuilder::Widget(canvas, "BoostTarget", {0.5f, 1.f}, {0.f, -60.f}, {0.f, 0.f})
                         ->gameObject();
}

}  // namespace

// These aids are objects of their own and do not need the canvas. The marker template is
// registered before ShowDestroyArea is created, so its path already resolves when the component
// looks it up.
void GameScene::BuildAimAids() {
    engine::Resources::RegisterTemplate(kAreaMarker, engine::Template("DestroyAreaLight", BuildAreaMarker));
    GameObject::Create("ShowDestroyArea")->AddComponent<ShowDestroyArea>()->prefab = kAreaMarker;
    // ShootNotify gets the finger by pointer, because the finger is inactive from the moment it is
    // built.
    GameObject::Create("ShootNotify")->AddComponent<ShootNotify>()->notifyFinger = BuildFinger();
}

// Finds the canvas by name, so BuildCanvas has to run first. Without it an error is logged, no
// notice is built and controller.perfect is left as it was.
void GameScene::BuildNotices(mainscript& controller) {
    GameObject* canvas = GameObject::Find("Canvas");
    // A missing canvas and one whose transform is not a RectTransform both give null here and end
    // in the same error.
    auto* area = canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr;
    if (!area) {
        engine::LogError("the play scene's notices need the \"Canvas\"");
        return;
    }
    BuildSwapButton(area);
    BuildTargetIcon(area);
    controller.perfect = BuildPerfect(area);
    BuildFirstNotice(area);
    BuildBoostIcons(area);
}
