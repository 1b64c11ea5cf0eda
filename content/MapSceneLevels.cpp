// The map itself: its sections, the path and the level markers along it, the character, the map's
// bubbles and the loading marks.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/GameSortingLayers.h"
#include "content/MapSceneBuilder.h"
#include "content/SpriteBuilder.h"
#include "content/WidgetBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/BackgroundManager.h"
#include "meta/MapBubbleClick.h"
#include "meta/MapCloudAnim.h"
#include "meta/MapLevelNumber.h"
#include "meta/MapLoadingCollider.h"
#include "platform/levelmap/MapLevel.h"
#include "platform/levelmap/WaypointsMover.h"

namespace {

using engine::GameObject;

// The path swings from side to side once every kWiggle world units of height.
constexpr float kPathSwing = 4.2f;
constexpr float kWiggle = 14.f;
constexpr int kDotsBetweenLevels = 3;
// Sections are drawn at 800 × 1400 pixels: twice that in world units.
constexpr float kSectionScale = 2.f;
constexpr float kMarkerScale = 1.5f;
constexpr float kTopMargin = 4.f;
constexpr float kStarScale = 0.75f;
constexpr float kCharacterScale = 1.3f;
constexpr float kMapBubbleScale = 1.4f;
// Sorting orders on the map's layer, back to front.
constexpr int kSectionOrder = -100;
constexpr int kPathOrder = -50;
constexpr int kMarkerOrder = -40;
constexpr int kCharacterOrder = -20;
constexpr const char* kMapLayer = GameSortingLayers::kBackground;

float PathX(float y) {
    return kPathSwing * std::sin(y * 2.f * std::numbers::pi_v<float> / kWiggle);
}

// The first and last level of the stretch of the map that section `section` (from 1) holds; the top
// section also holds every level beyond the sections.
std::pair<int, int> SectionLevels(int section, int levels) {
    const auto& ends = BackgroundManager::levelBackground;
    const int first = section == 1 ? 1 : ends[static_cast<size_t>(section - 2)];
    const int last = ends[static_cast<size_t>(section - 1)] - 1;
    return {first, section == MapSceneBuilder::kSections ? std::max(last, levels) : last};
}

void AddStars(GameObject& marker, MapLevel& level) {
    const glm::vec2 places[] = {{-0.46f, -0.58f}, {0.f, -0.7f}, {0.46f, -0.58f}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* slot = SpriteBuilder::SpriteChild(marker, "Slot" + n, "Map/star_empty", kMapLayer, kMarkerOrder + 1,
                                                      places[i].x, places[i].y);
        GameObject* star = SpriteBuilder::SpriteChild(marker, "Star" + n, "Decorations/star", kMapLayer, kMarkerOrder + 2,
                                                      places[i].x, places[i].y);
        slot->transform()->SetLocalScale(glm::vec3(kStarScale));
        star->transform()->SetLocalScale(glm::vec3(kStarScale));
        level.starSlots[static_cast<size_t>(i)] = slot;
        level.stars[static_cast<size_t>(i)] = star;
    }
}

// A locked level shows a grey marker with a padlock hanging from it, besides its number.
GameObject* AddLock(GameObject& marker) {
    GameObject* lock = SpriteBuilder::SpriteChild(marker, "Lock", "Map/marker_locked", kMapLayer, kMarkerOrder);
    GameObject* padlock = SpriteBuilder::SpriteChild(*lock, "Padlock", "Map/padlock", kMapLayer, kMarkerOrder + 3, 0.f, -0.55f);
    padlock->transform()->SetLocalScale(glm::vec3(0.7f));
    return lock;
}

// The number over a marker: a label on the interface canvas `numbers`, named so that its text reads
// the number back ("Level12/Plate/Text").
engine::Transform* AddNumber(engine::RectTransform* numbers, int number) {
    engine::RectTransform* label =
        WidgetBuilder::Widget(numbers, "Level" + std::to_string(number), {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 50.f});
    engine::RectTransform* plate = WidgetBuilder::Widget(label, "Plate", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 50.f});
    engine::RectTransform* text = WidgetBuilder::Widget(plate, "Text", {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 50.f});
    WidgetBuilder::AddText(text, "", 40)->SetRaycastTarget(false);
    text->gameObject()->AddComponent<MapLevelNumber>();
    return label;
}

}  // namespace

glm::vec3 MapSceneBuilder::LevelPoint(int number, int levels) {
    const int section = std::min(BackgroundManager::MapIndex(number), kSections);
    const auto [first, last] = SectionLevels(section, levels);
    const int count = std::max(1, last - first + 1);
    const int index = std::clamp(number - first, 0, count - 1);
    // The top section keeps its last levels clear of the header.
    const float span = section == kSections ? kSectionHeight - kTopMargin : kSectionHeight;
    const float y = static_cast<float>(section - 1) * kSectionHeight +
                    (static_cast<float>(index) + 0.5f) / static_cast<float>(count) * span;
    return {PathX(y), y, 0.f};
}

void MapSceneBuilder::BuildSections() {
    GameObject* sections = GameObject::Create("MapSections");
    auto* manager = sections->AddComponent<BackgroundManager>();
    for (int i = 0; i < kSections; ++i) {
        GameObject* section = GameObject::Create("Section" + std::to_string(i + 1), sections->transform());
        section->transform()->SetPosition({0.f, (static_cast<float>(i) + 0.5f) * kSectionHeight, 0.f});
        section->transform()->SetLocalScale(glm::vec3(kSectionScale));
        auto* renderer = section->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingLayerName(kMapLayer);
        renderer->SetSortingOrder(kSectionOrder);
        manager->mapSprites.push_back(renderer);
    }
}

// A mark at each seam between two sections, where the next part of the map is announced.
void MapSceneBuilder::BuildLoadingMarks() {
    GameObject* marks = GameObject::Create("LoadingMarks");
    for (int i = 1; i < kSections; ++i) {
        GameObject* mark = GameObject::Create("LoadingMark" + std::to_string(i), marks->transform());
        mark->SetTag(MapLoadingCollider::kMarkTag);
        mark->transform()->SetPosition({0.f, static_cast<float>(i) * kSectionHeight, 0.f});
        auto* area = mark->AddComponent<engine::BoxCollider2D>();
        area->SetSize({kSectionWidth, 0.5f});
        area->SetIsTrigger(true);
    }
}

void MapSceneBuilder::BuildPath(int levels) {
    GameObject* path = GameObject::Create("Path");
    for (int n = 1; n < levels; ++n) {
        const float from = LevelPoint(n, levels).y;
        const float to = LevelPoint(n + 1, levels).y;
        for (int d = 1; d <= kDotsBetweenLevels; ++d) {
            const float y = from + (to - from) * static_cast<float>(d) / (kDotsBetweenLevels + 1);
            SpriteBuilder::SpriteChild(*path, "Dot", "Map/path_dot", kMapLayer, kPathOrder, PathX(y), y);
        }
    }
}

GameObject* MapSceneBuilder::BuildLevels(int levels, engine::RectTransform* numbers) {
    GameObject* root = GameObject::Create("Levels");
    for (int n = 1; n <= levels; ++n) {
        GameObject* marker = GameObject::Create("Level" + std::to_string(n), root->transform());
        marker->transform()->SetPosition(LevelPoint(n, levels));
        marker->transform()->SetLocalScale(glm::vec3(kMarkerScale));
        GameObject* pivot = GameObject::Create("PathPivot", marker->transform());
        auto* level = marker->AddComponent<MapLevel>();
        level->Number = n;
        level->PathPivot = pivot->transform();
        level->picture = SpriteBuilder::SpriteChild(*marker, "Picture", "Map/marker", kMapLayer, kMarkerOrder);
        level->Lock = AddLock(*marker);
        AddStars(*marker, *level);
        level->numberLabel = AddNumber(numbers, n);
        level->numberOffset = {0.f, 0.06f, 0.f};
    }
    return root;
}

// The character stands on its level's point of the path, drawn a little above it so the number shows.
GameObject* MapSceneBuilder::BuildCharacter() {
    GameObject* character = GameObject::Create("Character");
    GameObject* body = SpriteBuilder::SpriteChild(*character, "Body", "Map/character", kMapLayer, kCharacterOrder, 0.f, 0.8f);
    body->transform()->SetLocalScale(glm::vec3(kCharacterScale));
    character->AddComponent<WaypointsMover>();
    return character;
}

// Bubbles by the path that tell, when tapped, what their kind does.
void MapSceneBuilder::BuildBubbles(int levels) {
    struct MapBubble {
        int id;
        const char* sprite;
        int besideLevel;
    };
    const MapBubble bubbles[] = {{8, "Balls/stone", 14}, {19, "Balls/extra_fire", 33}, {22, "Balls/extra_moves", 60}};
    GameObject* root = GameObject::Create("MapBubbles");
    for (const MapBubble& bubble : bubbles) {
        const glm::vec3 at = LevelPoint(bubble.besideLevel, levels);
        const float side = at.x > 0.f ? -2.2f : 2.2f;
        GameObject* shown = SpriteBuilder::SpriteChild(*root, "Bubble" + std::to_string(bubble.id), bubble.sprite,
                                                       kMapLayer, kMarkerOrder, at.x + side, at.y);
        shown->transform()->SetLocalScale(glm::vec3(kMapBubbleScale));
        shown->AddComponent<MapBubbleClick>()->id = bubble.id;
    }
}

void MapSceneBuilder::BuildClouds() {
    GameObject* clouds = GameObject::Create("Clouds");
    auto* drift = clouds->AddComponent<MapCloudAnim>();
    for (const char* path : kCloudTemplates) drift->cloudTemplates.push_back(engine::Resources::LoadTemplate(path));
}
