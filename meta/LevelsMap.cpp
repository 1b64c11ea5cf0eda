/*
 * Runs the level map: marker states, the character's place and what a tap leads to. A tap goes
 * from MapLevel::Tapped through OnMarkerTapped and GetIsClickEnabled to OnLevelSelected, which
 * raises LevelSelected and then, unless confirmation is on, walks or teleports the character;
 * arrival ends in RaiseLevelReached. The tap handlers reach the map through _instance, which Awake
 * sets and which may be null. Reset brings markers, character and camera in line with the stored
 * progress.
 */
#include "meta/LevelsMap.h"

#include <algorithm>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "meta/MapCamera.h"
#include "meta/MapScene.h"
#include "platform/levelmap/MapLevel.h"
#include "platform/levelmap/WaypointsMover.h"
#include "play/SoundBase.h"

namespace {

// The only scene a marker may lead to.
constexpr const char* kLevelScene = "game";

bool AnyWindowOpen() {
    const engine::GameObject* root = LevelsMap::windowsRoot.Get();
    if (!root) return false;
    const engine::Transform* windows = root->transform();
    for (int i = 0; i < windows->childCount(); ++i)
        if (windows->GetChild(i)->gameObject()->activeInHierarchy()) return true;
    return false;
}

bool PointerOverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

}  // namespace

void LevelsMap::Awake() {
    _instance = this;
    MapLevel::Tapped = &LevelsMap::OnMarkerTapped;
}

void LevelsMap::OnEnable() {
    if (IsGenerated) Reset();
}

void LevelsMap::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

// Searches for the markers anew on each call and refreshes the MapLevels list with them. The sort
// matters because WalkToLevel turns this order into a path.
std::vector<MapLevel*> LevelsMap::GetMapLevels() {
    std::vector<MapLevel*> levels = engine::Object::FindObjectsOfType<MapLevel>();
    std::stable_sort(levels.begin(), levels.end(),
                     [](const MapLevel* a, const MapLevel* b) { return a->Number < b->Number; });
    MapLevels.assign(levels.begin(), levels.end());
    return levels;
}

// Goes through the whole list instead of stopping at the first match, so that a duplicate number
// is noticed; it gives null, as an unknown number does.
MapLevel* LevelsMap::GetLevel(int32_t number) {
    MapLevel* found = nullptr;
    for (MapLevel* level : GetMapLevels()) {
        if (level->Number != number) continue;
        if (found) {
            engine::LogError("Two map levels have the number " + std::to_string(number) + ".");
            return nullptr;
        }
        found = level;
    }
    return found;
}

int32_t LevelsMap::CurrentLevel() {
    int32_t current = 0;
    for (const MapLevel* level : GetMapLevels())
        if (!level->IsLocked) current = std::max(current, level->Number);
    return current;
}

bool LevelsMap::IsLevelLocked(int32_t number) {
    return number >= 2 && _mapProgressManager.LoadLevelStarsCount(number - 1) == 0;
}

bool LevelsMap::GetIsClickEnabled() {
    if (const MapScene* scene = MapScene::instance.Get(); scene && scene->movingDragon) return false;
    if (!PointerOverInterface() && AnyWindowOpen()) return false;
    const LevelsMap* map = _instance.Get();
    return map && map->IsClickEnabled;
}

void LevelsMap::OnMarkerTapped(int32_t number) {
    if (GetIsClickEnabled()) OnLevelSelected(number);
}

void LevelsMap::OnLevelSelected(int32_t number) {
    LevelsMap* map = _instance.Get();
    // A locked level raises no event here, and the walk or teleport below refuses it by its
    // marker. `map` may still be null at this point, so listeners have to allow for that.
    if (!LevelSelected.empty() && !IsLevelLocked(number)) LevelSelected(map, {number});
    if (!map || map->IsConfirmationEnabled) return;
    if (map->TranslationType == WaypointMoveMode::Walk) map->WalkToLevel(number);
    else map->TeleportToLevel(number, false);
}

void LevelsMap::Reset() {
    // Markers come first, since CurrentLevel and TeleportToLevel read their IsLocked flags. The
    // camera moves last because it needs the CharacterLevel that the teleport sets.
    UpdateMapLevels();
    PlaceCharacterToLevel();
    if (::MapCamera* camera = MapCamera.Get(); camera && CharacterLevel)
        camera->SetPosition(glm::vec2(StandingPoint(*CharacterLevel.Get())));
}

void LevelsMap::UpdateMapLevels() {
    for (MapLevel* level : GetMapLevels())
        level->UpdateState(_mapProgressManager.LoadLevelStarsCount(level->Number), IsLevelLocked(level->Number));
}

void LevelsMap::PlaceCharacterToLevel() {
    // Used only when no OpenLevel is stored: with levels 1 to 7 unlocked it is 6, and with level 1
    // alone the 0 becomes 1.
    int32_t highest = CurrentLevel() - 1;
    if (highest == 0) highest = 1;
    const int32_t level = engine::Prefs::GetInt("OpenLevel", highest);
    engine::Log("ResetCharacterPosition  level: " + std::to_string(level));
    TeleportToLevel(level, true);
}

glm::vec3 LevelsMap::StandingPoint(const MapLevel& level) {
    return level.PathPosition() + glm::vec3(0.f, kCharacterLift, 0.f);
}

// An unknown, duplicated or locked level leaves the character and CharacterLevel as they were.
// `quietly` suppresses only RaiseLevelReached, and with it the scene load.
void LevelsMap::TeleportToLevel(int32_t number, bool quietly) {
    MapLevel* level = GetLevel(number);
    if (!level) return;
    if (level->IsLocked) {
        engine::Log("Can't jump to locked level number " + std::to_string(number) + ".");
        return;
    }
    if (::WaypointsMover* mover = WaypointsMover.Get()) mover->transform()->SetPosition(StandingPoint(*level));
    CharacterLevel = level;
    if (!quietly) RaiseLevelReached(number);
}

void LevelsMap::WalkToLevel(int32_t number) {
    MapLevel* target = GetLevel(number);
    ::WaypointsMover* mover = WaypointsMover.Get();
    if (!target || !mover) return;
    if (target->IsLocked) {
        engine::Log("Can't go to locked level number " + std::to_string(number) + ".");
        return;
    }
    // The path's points from the character's level to the tapped one, either way along the map.
    const int32_t from = CharacterLevel ? CharacterLevel->Number : number;
    // From level 3 to 6 this collects 4, 5, 6; from 6 to 3 the reversed list gives 5, 4, 3. The
    // starting level is left out.
    std::vector<glm::vec3> points;
    std::vector<MapLevel*> levels = GetMapLevels();
    if (number < from) std::reverse(levels.begin(), levels.end());
    for (const MapLevel* level : levels) {
        const bool between = number >= from ? level->Number > from && level->Number <= number
                                            : level->Number < from && level->Number >= number;
        if (between) points.push_back(StandingPoint(*level));
    }
    engine::Ref<MapLevel> arrivedAt = target;
    engine::Ref<LevelsMap> self = this;
    // The map may be gone before the walk ends, so the callback holds a Ref and tests it instead
    // of using `this`. CharacterLevel changes only on arrival.
    mover->Walk(std::move(points), [self, arrivedAt, number] {
        LevelsMap* map = self.Get();
        if (!map) return;
        map->CharacterLevel = arrivedAt;
        map->RaiseLevelReached(number);
    });
}

void LevelsMap::RaiseLevelReached(int32_t number) {
    if (const MapLevel* level = GetLevel(number); level && !level->SceneName.empty()) {
        if (level->SceneName == kLevelScene) engine::SceneManager::LoadScene(level->SceneName);
        else engine::LogWarning("A map level may lead only to the scene \"game\", not \"" + level->SceneName + "\".");
    }
    if (!LevelReached.empty()) LevelReached(this, {number});
}

void LevelsMap::ShowCharacter() {
    if (::WaypointsMover* mover = WaypointsMover.Get()) mover->gameObject()->SetActive(true);
}

// With OpenLevel at 5, the character is put on level 5 and slides to 6. A false result means that
// no move began and `arrived` will not be called, so the caller has to go on by itself;
// ShowCharacter has run even then.
bool LevelsMap::MoveToLastUnlockedLevel(std::function<void()> arrived) {
    ShowCharacter();
    const int32_t from = engine::Prefs::GetInt("OpenLevel", 1);
    engine::Log("MoveToLastUnlockedLevel  level: " + std::to_string(from + 1));
    MapLevel* next = GetLevel(from + 1);
    ::WaypointsMover* mover = WaypointsMover.Get();
    if (from + 1 > kMaxWalkLevel || !next || !mover) return false;
    if (from != 0) TeleportToLevel(from, true);
    SoundBase::Play(&SoundBase::dragon);
    engine::Tweens::Move(mover->transform(), StandingPoint(*next), kWalkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(arrived));
    return true;
}
