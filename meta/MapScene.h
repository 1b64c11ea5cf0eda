#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
}

// The map scene's arrival steps: what the level just left costs, and what happens before the player
// may touch the map. A won level never costs a life; a level left unfinished costs one, a moment after
// the map shows.
class MapScene : public engine::Behaviour {
public:
    static inline engine::Ref<MapScene> instance;
    static constexpr float kLifeCheckDelay = 0.07f;

    engine::Ref<engine::GameObject> mapMask;
    // True while the marker walks to the next level; the map refuses every tap meanwhile.
    bool movingDragon = false;
    // True while the arrival steps handle a won level.
    bool win = false;

    // The step after the rating prompt: a won level is settled and never costs a life.
    void CheckLevelReward();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckLifeSpend();
    void HideMask();

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
