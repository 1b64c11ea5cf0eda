#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "platform/store/AppStore.h"

// The rating window of the map. A first win of one of ten levels asks the player, back on the map,
// to rate the game; the rate button opens the game's page in the application store, and once the
// player has gone there the window never comes again. Closing it lets the map's arrival go on.
class RateManager : public engine::Behaviour {
public:
    static constexpr std::array<int, 10> kRateLevels{20, 50, 90, 140, 200, 270, 350, 440, 540, 650};

    // Whether the level just played ("OpenLevel") is one that asks for a rating, while the player
    // has not rated yet ("Rate").
    static bool RateLevel();
    // The game's own page in the store: the store's details address with the game's identifier.
    static AppStore::Page StorePage();

    // The rate button: the player has rated, and the store page opens. The window stays open.
    void OnClickRate();
    // The close button: the map's arrival goes on with the level's reward, and the window hides.
    void OnColseWindow();
};
