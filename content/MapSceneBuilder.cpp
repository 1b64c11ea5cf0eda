/*
 * Builds the map scene in code. Register ties Build to the scene's name and registers the
 * templates that the scene loads by path. Build then makes the camera, the map with its levels and
 * character, and last the interface over them. The order carries dependencies: the levels map
 * takes its mover from the character and looks up the camera's component, and the arrival object
 * needs the mask and the effect templates. The number of shipped levels is counted once and shared
 * by the path, the levels and the bubbles.
 */
#include "content/MapSceneBuilder.h"

#include <string>

#include "content/GameSortingLayers.h"
#include "content/SceneParts.h"
#include "content/SpriteBuilder.h"
#include "content/WidgetBuilder.h"
#include "content/Windows.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/BubbleInfoPanel.h"
#include "meta/Counter.h"
#include "meta/GUIAdmin.h"
#include "meta/InitScript.h"
#include "meta/LIFESAddCounter.h"
#include "meta/PlayerAvatar.h"
#include "meta/LevelsMap.h"
#include "meta/MapCamera.h"
#include "meta/MapLoadingCollider.h"
#include "meta/MapScene.h"
#include "meta/Version.h"
#include "platform/levelmap/WaypointsMover.h"
#include "play/CameraSize.h"
#include "play/GameEvent.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Lower than the header's canvas at 10, so level numbers that scroll under the header are covered
// by it.
constexpr int kNumbersCanvasOrder = 0;
constexpr int kHeaderCanvasOrder = 10;
// Both orders are on the background layer: the ring at -30 draws beneath the clouds at -10.
constexpr int kEffectOrder = -30;
constexpr int kCloudOrder = -10;
constexpr float kRingTurnSeconds = 4.f;

void BuildRing(GameObject& root) {
    SpriteBuilder::AddSprite(root, "Map/ring", GameSortingLayers::kBackground, kEffectOrder);
    // Each incremental loop starts from the angle where the last one ended, and the linear ease
    // keeps the pace even. The ring thus turns without a jerk at 360 / 4 = 90 degrees a second,
    // and -1 repeats it without end.
    engine::Tweens::LocalRotate(root.transform(), {0.f, 0.f, -360.f}, kRingTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::TweenLoop::Incremental);
}

// A single burst: with no rate over time and no looping, the 14 sparks are all there is. At a
// speed of 2.5 for 0.8 seconds a spark travels about 2 units.
void BuildUnlockEffect(GameObject& root) {
    engine::ParticleSystem::Settings burst;
    burst.loop = false;
    burst.rateOverTime = 0.f;
    burst.burstCount = 14;
    burst.startLifetime = 0.8f;
    burst.startSpeed = 2.5f;
    burst.startSize = 0.45f;
    SpriteBuilder::AddSparks(root, "Map/unlock", burst);
}

// Shared by the two cloud templates, whose lambdas supply the picture because a template's
// function receives only the root.
void BuildCloud(GameObject& root, const char* sprite) {
    SpriteBuilder::AddSprite(root, sprite, GameSortingLayers::kBackground, kCloudOrder);
}

// An icon and its count in a dark pill; the count's text object is named as the counter it shows.
void HeaderCount(RectTransform* header, const char* name, const char* icon, float x) {
    // The suffix keeps the plain name free for the count's text: \"Gems\" gives a pill named
    // \"GemsPill\" around a text object named \"Gems\".
    RectTransform* pill = WidgetBuilder::Widget(header, std::string(name) + "Pill", {0.5f, 0.5f}, {x, 8.f}, {240.f, 72.f});
    WidgetBuilder::AddImage(pill, "Map/pill");
    WidgetBuilder::AddImage(WidgetBuilder::Widget(pill, "Icon", {0.f, 0.5f}, {36.f, 0.f}, {70.f, 64.f}), icon);
    RectTransform* count = WidgetBuilder::Widget(pill, name, {0.5f, 0.5f}, {30.f, 0.f}, {160.f, 64.f});
    // The text starts empty and is left for the Counter on the same object to fill.
    WidgetBuilder::AddText(count, "", 40);
    count->gameObject()->AddComponent<Counter>();
}

// The player's face at the header's left: a drawn face until the profile picture replaces it.
void Avatar(RectTransform* header) {
    RectTransform* frame = WidgetBuilder::Widget(header, "Avatar", {0.5f, 0.5f}, {-305.f, 8.f}, {96.f, 96.f});
    WidgetBuilder::AddImage(frame, "Map/avatar_frame");
    RectTransform* face = WidgetBuilder::Widget(frame, "Default", {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    engine::Image* drawn = WidgetBuilder::AddImage(face, "Map/avatar_default");
    // Same place and size as the drawn face, so one can stand in for the other inside the frame.
    RectTransform* picture = WidgetBuilder::Widget(frame, "Picture", {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    engine::Image* photo = WidgetBuilder::AddImage(picture, "");
    auto* avatar = frame->gameObject()->AddComponent<PlayerAvatar>();
    avatar->defaultPicture = drawn;
    avatar->image = photo;
}

// Under the lives: the time to the next life, or "Full".
void LifeClock(RectTransform* header) {
    RectTransform* clock = WidgetBuilder::Widget(header, "LifeTimer", {0.5f, 0.5f}, {-90.f, -44.f}, {200.f, 36.f});
    WidgetBuilder::AddText(clock, "", 28);
    clock->gameObject()->AddComponent<LIFESAddCounter>();
}

// Placed on the canvas rather than the header, by the lower right corner, and closed to raycasts
// so that it does not block touches on the map.
void VersionLabel(RectTransform* canvas) {
    RectTransform* label = WidgetBuilder::Widget(canvas, "Version", {1.f, 0.f}, {-70.f, 24.f}, {130.f, 32.f});
    WidgetBuilder::AddText(label, "", 22)->SetRaycastTarget(false);
    label->gameObject()->AddComponent<Version>();
}

}  // namespace

void MapSceneBuilder::Register() {
    engine::SceneManager::RegisterScene(kName, Build);
    RegisterTemplates();
}

// The two clouds share an object name but have separate paths, and it is the path that tells the
// templates apart.
void MapSceneBuilder::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kRingTemplate, engine::Template("CircleEffect", BuildRing));
    engine::Resources::RegisterTemplate(kUnlockTemplate, engine::Template("UnlockEffect", BuildUnlockEffect));
    engine::Resources::RegisterTemplate(kCloudTemplates[0], engine::Template("Cloud", [](GameObject& root) {
                                            BuildCloud(root, "Map/cloud_1");
                                        }));
    engine::Resources::RegisterTemplate(kCloudTemplates[1], engine::Template("Cloud", [](GameObject& root) {
                                            BuildCloud(root, "Map/cloud_2");
                                        }));
}

// Counts upwards from level 1 and stops at the first file that is missing, so the numbering must
// have no gaps: with files 1, 2 and 4 the result is 2, and without file 1 it is 0.
int MapSceneBuilder::ShippedLevelCount() {
    int count = 0;
    while (engine::Resources::Find("Levels/" + std::to_string(count + 1), ".txt")) ++count;
    return count;
}

// The camera fits the phone's shape, drags over the map and carries the two edges that meet the
// loading marks.
void MapSceneBuilder::BuildCamera() {
    GameObject* eye = SceneParts::MainCamera(engine::Color::FromBytes(120, 190, 245));
    auto* body = eye->AddComponent<engine::Rigidbody2D>();
    // The body is there for the edges' contacts, not for motion: without these two settings
    // gravity would pull the camera down and contacts could turn it.
    body->SetGravityScale(0.f);
    body->SetFreezeRotation(true);
    // As children of the camera the edges travel with it, and as triggers they report the loading
    // marks they meet without pushing against them.
    for (const char* edge : {"ColliderTop", "ColliderBottom"}) {
        GameObject* side = GameObject::Create(edge, eye->transform());
        auto* area = side->AddComponent<engine::BoxCollider2D>();
        area->SetSize({kSectionWidth, 0.5f});
        area->SetIsTrigger(true);
        side->AddComponent<MapLoadingCollider>();
    }
    eye->AddComponent<CameraSize>();
    auto* camera = eye->AddComponent<MapCamera>();
    camera->Camera = eye->GetComponent<engine::Camera>();
    // Bounds takes a centre and a full size. Centred at half the map's height, the area runs from
    // 0 up to kMapHeight, and half a section's width to either side of x = 0.
    camera->Bounds = engine::Bounds({0.f, kMapHeight / 2.f, 0.f}, {kSectionWidth, kMapHeight, 0.f});
}

// Made inactive and woken once its references are set, so that its first reset finds them.
void MapSceneBuilder::BuildLevelsMap(GameObject* character) {
    // The character must not be null, and BuildCamera must have run, since the camera's component
    // is found by type.
    GameObject* holder = GameObject::Create("LevelsMap");
    holder->SetActive(false);
    auto* map = holder->AddComponent<LevelsMap>();
    map->WaypointsMover = character->GetComponent<WaypointsMover>();
    map->MapCamera = engine::Object::FindObjectOfType<MapCamera>();
    holder->SetActive(true);
}

void MapSceneBuilder::BuildHeader(RectTransform* canvas) {
    // The band's centre lies half its height below the top edge, so the header's upper side meets
    // the edge exactly.
    RectTransform* header = WidgetBuilder::Band(canvas, "Header", 1.f, -kHeaderHeight / 2.f, kHeaderHeight);
    // Takes the touches that land on the header, so they do not go through to the map behind it.
    WidgetBuilder::AddImage(header, "Map/header")->SetRaycastTarget(true);
    Avatar(header);
    HeaderCount(header, "Lifes", "Map/heart", -110.f);
    HeaderCount(header, "Gems", "Map/gem", 190.f);
    LifeClock(header);
    VersionLabel(canvas);
}

// Covers the map until the arrival steps are done, so that no tap reaches it before.
GameObject* MapSceneBuilder::BuildMask(RectTransform* canvas) {
    // Starts with no size in the lower left corner; moving the upper anchor to the opposite corner
    // then stretches it over the whole canvas.
    RectTransform* mask = WidgetBuilder::Widget(canvas, "MapMask", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    mask->SetAnchorMax({1.f, 1.f});
    mask->SetSizeDelta({0.f, 0.f});
    // Fully transparent, yet still a raycast target: the player sees the map while the mask
    // catches the touches.
    WidgetBuilder::AddImage(mask, "", engine::Color::FromBytes(0, 0, 0, 0))->SetRaycastTarget(true);
    return mask->gameObject();
}

// The developer's column of buttons, left of the map, in debug builds only.
void MapSceneBuilder::BuildAdminPanel(RectTransform* canvas) {
#ifndef NDEBUG
    RectTransform* panel = WidgetBuilder::Widget(canvas, "GUIAdmin", {0.f, 1.f}, {110.f, -330.f}, {200.f, 300.f});
    auto* admin = panel->gameObject()->AddComponent<GUIAdmin>();
    struct Entry {
        const char* label;
        // A pointer to a member function, so that one loop can wire every button to its own
        // operation.
        void (GUIAdmin::*action)();
    };
    const Entry entries[] = {{"Add 100 coins", &GUIAdmin::AddCoins},
                             {"All levels", &GUIAdmin::AllLevels},
                             {"Clear all", &GUIAdmin::ClearAll}};
    // The buttons go downwards from here in steps of 94, at 100, 6 and -88; with a height of 44
    // that leaves 50 units between them.
    float y = 100.f;
    for (const Entry& entry : entries) {
        RectTransform* button = WidgetBuilder::Widget(panel, entry.label, {0.5f, 0.5f}, {0.f, y}, {190.f, 44.f});
        WidgetBuilder::AddImage(button, "", engine::Color::FromBytes(40, 40, 60, 200))->SetRaycastTarget(true);
        WidgetBuilder::AddText(WidgetBuilder::Widget(button, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {190.f, 44.f}),
                               entry.label, 22)
            ->SetRaycastTarget(false);
        // The listener holds a Ref and checks it on each press, so a press after the panel is gone
        // does nothing.
        engine::Ref<GUIAdmin> target = admin;
        // Copied for the lambda, because the entries are local to this function and no longer
        // exist when a button is pressed.
        const auto action = entry.action;
        button->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([target, action] {
            if (GUIAdmin* panelAdmin = target.Get()) (panelAdmin->*action)();
        });
        y -= 94.f;
    }
#else
    (void)canvas;
#endif
}

void MapSceneBuilder::Build() {
    BuildCamera();
    SceneParts::Music();
    GameObject::Create("InitScript")->AddComponent<InitScript>();
    GameObject::Create("GameEvent")->AddComponent<GameEvent>();

    // Shaped like the interface, so that the numbers keep their size on the markers of any window.
    RectTransform* numbers = SceneParts::InterfaceCanvas("MapNumbers", kNumbersCanvasOrder);
    BuildSections();
    BuildLoadingMarks();
    // One count for the path, the levels and the bubbles keeps the three in agreement.
    const int levels = ShippedLevelCount();
    BuildPath(levels);
    BuildLevels(levels, numbers);
    GameObject* character = BuildCharacter();
    BuildBubbles(levels);
    BuildClouds();

    RectTransform* canvas = SceneParts::InterfaceCanvas("Canvas", kHeaderCanvasOrder);
    BuildHeader(canvas);
    BuildAdminPanel(canvas);
    BuildSidePanels(canvas);
    WidgetBuilder::Widget(canvas, "BubbleInfo", {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 380.f})
        ->gameObject()
        ->AddComponent<BubbleInfoPanel>();
    GameObject* mask = BuildMask(canvas);
    Windows::BuildMapWindows(canvas);
    // Has to follow BuildCharacter and BuildCamera, whose objects it connects.
    BuildLevelsMap(character);
    GameObject* arrival = GameObject::Create("MapScene");
    // Kept inactive while the mask and the two effects are assigned, so MapScene does not wake
    // without them.
    arrival->SetActive(false);
    auto* scene = arrival->AddComponent<MapScene>();
    scene->mapMask = mask;
    // Both templates come from RegisterTemplates, so Register must have run before the scene is
    // built.
    scene->effect1 = engine::Resources::LoadTemplate(kUnlockTemplate);
    scene->effect2 = engine::Resources::LoadTemplate(kRingTemplate);
    arrival->SetActive(true);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}
