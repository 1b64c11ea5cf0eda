/*
 * Chooses what the tutorial window shows for the current level. Start asks EntryOf for an index,
 * checks it against both lists, and then either fills the widgets through Show or lets
 * CloseAndPlay start the game.
 */
#include "meta/Tutorial.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"

namespace {

// The later levels that have a picture, after the eight of the first levels.
constexpr std::array<std::pair<int, size_t>, 5> kLaterLevels{{{11, 8}, {15, 9}, {17, 10}, {26, 11}, {41, 12}}};
// Must match the first entry in kLaterLevels: the early levels use indexes 0 to 7, so level 11
// takes 8.
constexpr int kFirstLevelsWithPictures = 8;

}  // namespace

// Level 8 gives 7, level 15 gives 9, and level 12 gives nothing.
std::optional<size_t> Tutorial::EntryOf(int level) {
    if (level >= 1 && level <= kFirstLevelsWithPictures) return static_cast<size_t>(level - 1);
    for (const auto& [later, entry] : kLaterLevels)
        if (later == level) return entry;
    return std::nullopt;
}

void Tutorial::Start() {
    const std::optional<size_t> entry = EntryOf(mainscript::currentLevel);
    if (!entry) {
        CloseAndPlay();
        return;
    }
    // The lists are filled separately, so both are checked; level 41 needs at least 13 entries in
    // each. Show relies on this check and indexes without one.
    if (*entry >= pictures.size() || *entry >= labels.size()) {
        engine::LogError("The tutorial window has no picture " + std::to_string(*entry) + "; play goes on");
        CloseAndPlay();
        return;
    }
    Show(*entry);
}

void Tutorial::Show(size_t entry) {
    if (engine::Image* shown = picture.Get()) shown->SetSprite(pictures[entry]);
    if (engine::Text* caption = label.Get()) caption->SetText(labels[entry]);
}

void Tutorial::CloseAndPlay() {
    // The window closes even when no GameEvent exists to take the new state.
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::Playing);
    gameObject()->SetActive(false);
}
