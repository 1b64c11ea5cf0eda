#pragma once

#include <filesystem>
#include <string_view>

// Boots the engine as the game does headless, at the player's screen size: every system, the data folder
// and its store, the asset folder (empty: the engine's own), the seed and the game's content. The caller
// loads the first scene it wants.
void BootHeadlessGame(const std::filesystem::path& dataDir, const std::filesystem::path& assets, unsigned seed,
                      int screenWidth, int screenHeight);

// One headless run of the game on the player's data folder, or, when none is given, on a scratch folder of
// its own that is removed when the run ends.
class HeadlessSession {
public:
    void Boot(const std::filesystem::path& dataDir, std::string_view scratchName,
              const std::filesystem::path& assets, unsigned seed, int screenWidth, int screenHeight);
    // Shuts the engine down and closes the store; removes the scratch folder.
    void Shutdown();

private:
    std::filesystem::path dataDir_;
    bool scratch_ = false;
};
