#pragma once

#include <filesystem>

// Boots the engine as the game does headless, at the player's screen size: every system, the data folder
// and its store, the asset folder (empty: the engine's own), the seed and the game's content. The caller
// loads the first scene it wants.
void BootHeadlessGame(const std::filesystem::path& dataDir, const std::filesystem::path& assets, unsigned seed,
                      int screenWidth, int screenHeight);
