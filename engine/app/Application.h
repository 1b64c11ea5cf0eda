#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Platform codes as the game compares them: the touch platforms are 8 (phones of one vendor) and 11
// (Android).
enum class RuntimePlatform : int {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// The running application: where it keeps its data, the platform it runs on, quitting, opening
// addresses, and the frame rate the window loop aims for.
class Application {
public:
    // Frames per second the window loop aims for; -1 lets vsync alone pace it.
    static int targetFrameRate;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);  // tests and touch simulation
    static bool isMobilePlatform();                     // the touch platforms 8 and 11

    // The folder of the player's data (the key-value store, logs of outside services).
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    static std::string version();
    static std::string identifier();

    // Opens a web address in the desktop's browser, without a shell. Only http, https and market
    // addresses are opened; anything else is refused with a log line. Headless runs record the address
    // and open nothing.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();

    // Asks the frame loop to end after the current frame.
    static void Quit();

    static bool isHeadless();
    static void SetHeadless(bool headless);
    static bool isFocused();
    static bool isPaused();

    // The backends report window focus and minimising through these; they reach every behaviour.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
};

}  // namespace engine
