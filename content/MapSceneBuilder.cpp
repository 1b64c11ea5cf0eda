#include "content/MapSceneBuilder.h"

#include <string>

#include "content/GameSortingLayers.h"
#include "content/SceneParts.h"
#include "content/WidgetBuilder.h"
#include "content/Windows.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/Counter.h"
#include "meta/InitScript.h"
#include "meta/LIFESAddCounter.h"
#include "meta/LevelListView.h"
#include "meta/MapScene.h"
#include "play/GameEvent.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kCanvasHeight = 1280.f;
constexpr float kHeaderHeight = 130.f;
constexpr float kCellWidth = 136.f;
constexpr float kRowHeight = 176.f;
constexpr float kMarkerSize = 112.f;
constexpr float kStarSize = 38.f;

// The shipped levels, 1 up to the first missing file.
int ShippedLevelCount() {
    int count = 0;
    while (engine::Resources::Find("Levels/" + std::to_string(count + 1), ".txt")) ++count;
    return count;
}

RectTransform* MapCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    auto* area = root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(GameSortingLayers::kUi);
    return area;
}

LevelListView::Entry LevelEntry(RectTransform* column, int number) {
    const int index = number - 1;
    const float x = (static_cast<float>(index % MapSceneBuilder::kColumns) - (MapSceneBuilder::kColumns - 1) / 2.f) *
                    kCellWidth;
    const float y = -kRowHeight / 2.f - static_cast<float>(index / MapSceneBuilder::kColumns) * kRowHeight;
    RectTransform* button =
        WidgetBuilder::Widget(column, "Level" + std::to_string(number), {0.5f, 1.f}, {x, y}, {kCellWidth, kRowHeight});
    WidgetBuilder::AddImage(WidgetBuilder::Widget(button, "Marker", {0.5f, 0.5f}, {0.f, 18.f}, {kMarkerSize, kMarkerSize}),
                            "Map/marker");
    // A locked level greys its marker and shows a padlock under its number.
    RectTransform* lock = WidgetBuilder::Widget(button, "Lock", {0.5f, 0.5f}, {0.f, 18.f}, {kMarkerSize, kMarkerSize});
    WidgetBuilder::AddImage(lock, "Map/marker_locked");
    WidgetBuilder::AddImage(WidgetBuilder::Widget(lock, "Padlock", {0.5f, 0.5f}, {0.f, -44.f}, {40.f, 46.f}),
                            "Map/padlock");
    WidgetBuilder::AddText(WidgetBuilder::Widget(button, "Number", {0.5f, 0.5f}, {0.f, 24.f}, {kMarkerSize, 70.f}),
                           std::to_string(number), 46);
    LevelListView::Entry entry;
    entry.number = number;
    entry.button = button;
    entry.lockMark = lock->gameObject();
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{(static_cast<float>(i) - 1.f) * kStarSize, -kRowHeight / 2.f + 30.f + (i == 1 ? -6.f : 0.f)};
        RectTransform* empty = WidgetBuilder::Widget(button, "NoStar" + std::to_string(i + 1), {0.5f, 0.5f}, at,
                                                     {kStarSize, kStarSize});
        WidgetBuilder::AddImage(empty, "Map/star_empty");
        RectTransform* star = WidgetBuilder::Widget(button, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, at,
                                                    {kStarSize, kStarSize});
        WidgetBuilder::AddImage(star, "Decorations/star");
        entry.emptyStars[i] = empty->gameObject();
        entry.stars[i] = star->gameObject();
    }
    return entry;
}

void BuildLevels(RectTransform* canvas) {
    RectTransform* column = WidgetBuilder::Widget(canvas, "Levels", {0.5f, 1.f}, {0.f, -kHeaderHeight - 10.f},
                                                  {MapSceneBuilder::kColumns * kCellWidth, 0.f});
    auto* list = column->gameObject()->AddComponent<LevelListView>();
    list->column = column;
    list->viewHeight = kCanvasHeight - kHeaderHeight;
    const int count = ShippedLevelCount();
    for (int number = 1; number <= count; ++number) list->entries.push_back(LevelEntry(column, number));
}

// An icon and its count in a dark pill; the count's text object is named as the counter it shows.
void HeaderCount(RectTransform* header, const char* name, const char* icon, float x) {
    RectTransform* pill = WidgetBuilder::Widget(header, std::string(name) + "Pill", {0.5f, 0.5f}, {x, 8.f}, {240.f, 72.f});
    WidgetBuilder::AddImage(pill, "Map/pill");
    WidgetBuilder::AddImage(WidgetBuilder::Widget(pill, "Icon", {0.f, 0.5f}, {36.f, 0.f}, {70.f, 64.f}), icon);
    RectTransform* count = WidgetBuilder::Widget(pill, name, {0.5f, 0.5f}, {30.f, 0.f}, {160.f, 64.f});
    WidgetBuilder::AddText(count, "", 40);
    count->gameObject()->AddComponent<Counter>();
}

// Under the lives: the time to the next life, or "Full".
void LifeClock(RectTransform* header) {
    RectTransform* clock = WidgetBuilder::Widget(header, "LifeTimer", {0.5f, 0.5f}, {-150.f, -44.f}, {200.f, 36.f});
    WidgetBuilder::AddText(clock, "", 28);
    clock->gameObject()->AddComponent<LIFESAddCounter>();
}

void BuildHeader(RectTransform* canvas) {
    RectTransform* header = WidgetBuilder::Band(canvas, "Header", 1.f, -kHeaderHeight / 2.f, kHeaderHeight);
    WidgetBuilder::AddImage(header, "Map/header")->SetRaycastTarget(true);
    HeaderCount(header, "Lifes", "Map/heart", -170.f);
    HeaderCount(header, "Gems", "Map/gem", 170.f);
    LifeClock(header);
}

// Covers the map until the arrival steps are done, so that no tap reaches it before.
GameObject* BuildMask(RectTransform* canvas) {
    RectTransform* mask = WidgetBuilder::Widget(canvas, "MapMask", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    mask->SetAnchorMax({1.f, 1.f});
    mask->SetSizeDelta({0.f, 0.f});
    WidgetBuilder::AddImage(mask, "", engine::Color::FromBytes(0, 0, 0, 0))->SetRaycastTarget(true);
    return mask->gameObject();
}

}  // namespace

void MapSceneBuilder::Register() {
    engine::SceneManager::RegisterScene(kName, Build);
}

void MapSceneBuilder::Build() {
    SceneParts::MainCamera(engine::Color::FromBytes(120, 190, 245));
    SceneParts::Background();

    GameObject::Create("InitScript")->AddComponent<InitScript>();
    GameObject::Create("GameEvent")->AddComponent<GameEvent>();

    RectTransform* canvas = MapCanvas();
    BuildLevels(canvas);
    BuildHeader(canvas);
    GameObject* mask = BuildMask(canvas);
    Windows::BuildMapWindows(canvas);
    GameObject::Create("MapScene")->AddComponent<MapScene>()->mapMask = mask;
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}
