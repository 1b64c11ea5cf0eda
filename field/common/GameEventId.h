#pragma once

#include <cstdint>

// Message ids of the event centre. Every sender and receiver uses group 0.
enum class GameEventId : int32_t {
    LaunchBoost = 1,         // payload: the BoostType of the boost; a bubble became a boost bubble
    Shoot = 2,               // payload: 0; a shot started
    DailyRewardCollect = 3,  // payload: 0; the day's reward was taken
    AdsFinished = 4,         // payload: 0; the free-gift video granted its reward
    StorageAvailable = 5,    // payload: 0; new stars filled the star storage
    StorageOpened = 6,       // payload: 0; the star chest was opened
    MapLoadingTop = 7,       // payload: 0; a level marker entered the map's loading trigger moving up
    MapLoadingBottom = 8,    // never sent
    PlayerState = 9,         // payload: a PlayerAnimState number for the launcher character
};
