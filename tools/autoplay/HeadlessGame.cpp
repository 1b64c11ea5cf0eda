/*
 * Starts the engine headless on a data folder and ends the run again. HeadlessSession::Boot
 * settles on a folder, the caller's or a scratch one, and passes it to BootHeadlessGame; Shutdown
 * later uses the two remembered fields to decide whether to delete it. A caller's folder is left
 * in place.
 */
#include "tools/autoplay/HeadlessGame.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"

void BootHeadlessGame(const std::filesystem::path& dataDir, const std::filesystem::path& assets, unsigned seed,
                      int screenWidth, int screenHeight) {
    using namespace engine;
    std::error_code unusable;  // the store then keeps its values in memory, with a warning
    std::filesystem::create_directories(dataDir, unusable);
    Engine::Boot();
    InstallEngineSystems();
    Application::SetHeadless(true);
    Application::SetPersistentDataPath(dataDir);
    if (!assets.empty()) Resources::SetRoot(assets);
    Random::InitState(seed);
    Prefs::Open(dataDir);
    Screen::SetSize(screenWidth, screenHeight);
    content::RegisterContent();
}

void HeadlessSession::Boot(const std::filesystem::path& dataDir, std::string_view scratchName,
                           const std::filesystem::path& assets, unsigned seed, int screenWidth, int screenHeight) {
    // The process id separates processes running at once, the counter sessions within one process:
    // journey_4711_0, then journey_4711_1.
    static std::atomic<int> counter{0};
    scratch_ = dataDir.empty();
    dataDir_ = scratch_ ? std::filesystem::temp_directory_path() /
                              (std::string(scratchName) + "_" + std::to_string(getpid()) + "_" +
                               std::to_string(counter++))
                        : dataDir;
    BootHeadlessGame(dataDir_, assets, seed, screenWidth, screenHeight);
}

void HeadlessSession::Shutdown() {
    engine::Engine::Shutdown();
    // Closed before the folder is removed, as the store was opened on it.
    engine::Prefs::Close();
    if (!scratch_) return;
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing.
    std::filesystem::remove_all(dataDir_, ignored);
}
