/*
 * Stop moves the game to the WinMenu state, if a GameEvent exists.
 */
#include "meta/PreWinBanner.h"

#include "play/GameEvent.h"

void PreWinBanner::Stop() {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WinMenu);
}
