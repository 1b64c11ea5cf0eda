#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "meta/LevelNumberEventArgs.h"
#include "platform/levelmap/LevelProgressStore.h"
#include "platform/levelmap/PathStyle.h"
#include "platform/levelmap/WaypointMoveMode.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine
class MapCamera;
class MapLevel;
class WaypointsMover;

// The map's controller: it finds the level markers, gives each its stars and its lock from the stored
// stars, keeps the character at the current level, walks it on to the next level after a win, hands a
// tap on an open level to whoever listens, and decides whether taps on the map count at all.
class LevelsMap : public engine::Behaviour {
public:
    using LevelEvent = engine::Event<engine::Object*, LevelNumberEventArgs>;

    // The walk after a win goes no further than this level.
    static constexpr int32_t kMaxWalkLevel = 420;
    // How long the walk to the next level takes, in seconds.
    static constexpr float kWalkSeconds = 1.f;
    // The character stands this far above a level's point of the path.
    static constexpr float kCharacterLift = 0.4f;

    static inline engine::Ref<LevelsMap> _instance;
    static inline LevelProgressStore _mapProgressManager;
    // A tapped open level; the character arrived at a level.
    static inline LevelEvent LevelSelected;
    static inline LevelEvent LevelReached;
    // The object whose active children are the open windows; while one is open, taps on the map do not
    // count.
    static inline engine::Ref<engine::GameObject> windowsRoot;

    bool IsGenerated = true;
    int32_t Count = 10;
    engine::Ref<::WaypointsMover> WaypointsMover;
    engine::Ref<MapLevel> CharacterLevel;
    WaypointMoveMode TranslationType = WaypointMoveMode::Teleportation;
    bool StarsEnabled = true;
    PathStyle StarsType = PathStyle::Separated;
    bool ScrollingEnabled = true;
    engine::Ref<::MapCamera> MapCamera;
    bool IsClickEnabled = true;
    bool IsConfirmationEnabled = true;
    std::vector<engine::Ref<MapLevel>> MapLevels;

    // The markers, in order of their numbers (found afresh on every call).
    std::vector<MapLevel*> GetMapLevels();
    // The one marker with `number`; none when there is none (or, an error, more than one).
    MapLevel* GetLevel(int32_t number);
    // The highest number of an open level; 0 on a map without open levels.
    int32_t CurrentLevel();

    // Level 1 is always open; a later level opens once the level before it has a star.
    static bool IsLevelLocked(int32_t number);
    static bool GetIsClickEnabled();
    static void OnLevelSelected(int32_t number);

    // Walks the character in one second from the level under "OpenLevel" to the next one and calls
    // `arrived` there. False, with nothing done, when there is no next level to walk to.
    bool MoveToLastUnlockedLevel(std::function<void()> arrived);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Reset();
    void UpdateMapLevels();
    void PlaceCharacterToLevel();
    void TeleportToLevel(int32_t number, bool quietly);
    void WalkToLevel(int32_t number);
    void RaiseLevelReached(int32_t number);
    void ShowCharacter();
    static glm::vec3 StandingPoint(const MapLevel& level);
    static void OnMarkerTapped(int32_t number);

    static inline engine::StaticReset reset_{[] {
        _instance = nullptr;
        _mapProgressManager = {};
        LevelSelected.Clear();
        LevelReached.Clear();
        windowsRoot = nullptr;
    }};
};
