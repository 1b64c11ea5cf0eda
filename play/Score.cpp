/*
 * Waits one frame, then deactivates the object if the level's target is rescuing pets.
 */
#include "play/Score.h"

#include "engine/core/GameObject.h"
#include "field/LevelData.h"

engine::Routine Score::GetTarget() {
    co_await engine::NextFrame();
    if (LevelData::GetTarget() == LevelTargetType::RescuePets) gameObject()->SetActive(false);
}
